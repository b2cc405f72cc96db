#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths of local files as this system writes them, in UTF-8.
namespace orlenta {

// The path of a "file:" URI, its escapes decoded, as this system names the
// file: on POSIX as it is ("/home/u/a"); on Windows from its drive letter,
// with "\" between names ("/C:/u/a" is "C:\u\a"), and nothing without one.
std::optional<std::string> NativePathOfUriPath(std::string path);

// The name after the path's last separator; the whole path when it has none.
std::string_view FileNameOf(std::string_view native_path);

}  // namespace orlenta
