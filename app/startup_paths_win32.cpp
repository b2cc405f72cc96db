/*
 * Derives the settings path from the running executable's, using the ANSI code page.
 */
#include "app/startup_paths.h"
#include "platform/os/executable_path.h"

namespace orlenta {

std::string SettingsPath() {
  return SettingsPathFromExecutable(platform::ExecutablePath(), platform::AnsiCodePage());
}

}  // namespace orlenta
