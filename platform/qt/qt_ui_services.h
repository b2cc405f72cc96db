#pragma once

#include "platform/ui_services.h"

namespace platform::qt {

// The real boxes and shell services, on Qt.
class QtUiServices : public UiServices {
 public:
  int MessageBox(std::string_view text, std::string_view caption, UINT flags) override;
  void OpenHelp(const std::string& help_file) override;
};

}  // namespace platform::qt
