#pragma once

namespace platform::qt {

// For as long as it lives, holds what the toolkit says and passes it on when
// it goes, so that a start is tried before anything asks whether a display
// answers. Should the start fail with no display that answers, the toolkit's
// lines and its abort give way to `report_no_display`, and the program ends
// with status 1.
class ToolkitStartWatch {
 public:
  explicit ToolkitStartWatch(void (*report_no_display)());
  ~ToolkitStartWatch();
  ToolkitStartWatch(const ToolkitStartWatch&) = delete;
  ToolkitStartWatch& operator=(const ToolkitStartWatch&) = delete;
};

}  // namespace platform::qt
