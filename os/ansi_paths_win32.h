#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Paths as the ANSI file functions take them: bytes in the ANSI code page. A
// 0x5C there may be the trail byte of a double-byte character, and separates
// nothing then.
namespace platform::win32 {

// The folder that holds `path`: everything before its last separator, or
// nothing when it has none.
std::string ParentFolder(std::string_view path);

// Creates `folder` and every missing folder above it.
std::error_code CreateFolders(const std::string& folder);

// Whether a file at `path` can be written and replaced as a save does: its
// folder takes a new file, and the file, where there is one, is not
// read-only and opens for writing. Leaves nothing behind.
bool CanReplaceFileAt(const std::string& path);

}  // namespace platform::win32
