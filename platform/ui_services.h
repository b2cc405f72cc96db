#pragma once

#include <string>
#include <string_view>

#include "platform/window_types.h"

namespace platform {

// The system's modal boxes and shell services. The toolkit backend provides
// the real ones; tests install a scripted stand-in.
class UiServices {
 public:
  virtual ~UiServices() = default;
  // The answer: IDOK, IDYES, IDNO or IDCANCEL.
  virtual int MessageBox(std::string_view text, std::string_view caption, UINT flags) = 0;
  virtual void OpenHelp(const std::string& help_file) = 0;
};

UiServices& Ui();
// Returns the services that were installed before.
UiServices* InstallUiServices(UiServices* services);

}  // namespace platform
