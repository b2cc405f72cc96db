#include "framework/help_file.h"
#include "os/multibyte.h"

namespace platform {

// An HTML page beside the executable. The path is a string of the ANSI code
// page, cut by characters, so that a trail byte 0x5C is no separator.
std::string HelpFileFor(std::string_view executable_path, std::string_view app_name) {
  const std::size_t folder_end = FileNameStart(executable_path, AnsiCodePage());
  return std::string(executable_path.substr(0, folder_end)) + HelpPageName(app_name);
}

}  // namespace platform
