#include "platform/display_name.h"

namespace platform {
namespace {

// Where the file name starts: after the last separator standing alone as a
// character, so a Shift-JIS trail byte 0x5C is never taken for one.
std::size_t FileNameStart(std::string_view path, CodePage code_page) {
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < path.size();) {
    const std::size_t length = CharacterLengthAt(path, pos, code_page);
    if (length == 1 && (path[pos] == '\\' || path[pos] == '/')) start = pos + 1;
    pos += length;
  }
  return start;
}

}  // namespace

std::string DisplayNameFromExecutable(std::string_view executable_path, CodePage code_page) {
  const std::string_view file_name =
      executable_path.substr(FileNameStart(executable_path, code_page));
  std::size_t last_dot = std::string_view::npos;
  for (std::size_t pos = 0; pos < file_name.size();) {
    const std::size_t length = CharacterLengthAt(file_name, pos, code_page);
    if (length == 1 && file_name[pos] == '.') last_dot = pos;
    pos += length;
  }
  return std::string(file_name.substr(0, last_dot));
}

}  // namespace platform
