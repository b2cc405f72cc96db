#include "platform/os/ansi_paths_win32.h"

#include "platform/os/multibyte.h"
#include "platform/os/win32_error.h"

namespace platform::win32 {
namespace {

bool IsFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolder(const std::string& folder) {
  // Another writer may have created it in the meantime.
  return ::CreateDirectoryA(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

std::string ParentFolder(std::string_view path) {
  const std::size_t name_start = FileNameStart(path, AnsiCodePage());
  return std::string(path.substr(0, name_start == 0 ? 0 : name_start - 1));
}

std::error_code CreateFolders(const std::string& folder) {
  if (folder.empty() || IsFolder(folder) || CreateFolder(folder)) return {};
  const DWORD error = ::GetLastError();
  const std::string parent = ParentFolder(folder);
  // Only a missing folder above is ours to make; the top one of a path exists.
  if (error != ERROR_PATH_NOT_FOUND || parent.empty()) return Win32Error(error);
  if (const std::error_code parent_error = CreateFolders(parent)) return parent_error;
  return CreateFolder(folder) ? std::error_code() : LastWin32Error();
}

}  // namespace platform::win32
