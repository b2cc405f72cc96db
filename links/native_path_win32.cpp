#include "links/native_path.h"

#include <algorithm>

namespace orlenta {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<std::string> NativePathOfUriPath(std::string path) {
  // "/C:/": the drive, then the path from its root.
  if (path.size() < 4 || path[0] != '/' || !IsAsciiLetter(path[1]) || path[2] != ':' ||
      path[3] != '/') {
    return std::nullopt;
  }
  path.erase(0, 1);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// In UTF-8 no byte of a multibyte character is 0x5C, so every "\" separates.
std::string_view FileNameOf(std::string_view native_path) {
  const std::size_t separator = native_path.find_last_of("\\/");
  return separator == std::string_view::npos ? native_path : native_path.substr(separator + 1);
}

}  // namespace orlenta
