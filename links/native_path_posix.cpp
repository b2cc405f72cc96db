/*
 * A decoded URI path already is a POSIX path, so it passes unchanged, and only "/" separates
 * names.
 */
#include "links/native_path.h"

namespace orlenta {

std::optional<std::string> NativePathOfUriPath(std::string path) { return path; }

std::string_view FileNameOf(std::string_view native_path) {
  const std::size_t slash = native_path.rfind('/');
  return slash == std::string_view::npos ? native_path : native_path.substr(slash + 1);
}

}  // namespace orlenta
