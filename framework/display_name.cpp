/*
 * Cuts the display name out of an executable's path, stepping by whole characters of the code
 * page.
 */
#include "framework/display_name.h"

namespace platform {

std::string DisplayNameFromExecutable(std::string_view executable_path, CodePage code_page) {
  const std::string_view file_name =
      executable_path.substr(FileNameStart(executable_path, code_page));
  std::size_t last_dot = std::string_view::npos;
  for (std::size_t pos = 0; pos < file_name.size();) {
    const std::size_t length = CharacterLengthAt(file_name, pos, code_page);
    if (length == 1 && file_name[pos] == '.') last_dot = pos;
    pos += length;
  }
  // With no dot found, npos keeps the whole name; "a.b.exe" gives "a.b".
  return std::string(file_name.substr(0, last_dot));
}

}  // namespace platform
