/*
 * Tests whether a file can be replaced and creates missing folders, with paths in the ANSI code
 * page. CanReplaceFileAt finds out by trying: it makes a short-lived file in the folder and opens
 * the target without writing to it, so its answer holds for that moment only. CreateFolders climbs
 * with ParentFolder until a folder can be made, then creates the rest on the way back. An empty
 * folder stands for a path without a folder part.
 */
#include "os/ansi_paths_win32.h"

#include <string>

#include "os/multibyte.h"
#include "os/win32_error.h"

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

// A file of our own that goes with its handle.
bool FolderTakesANewFile(const std::string& folder) {
  // The process id keeps two running instances from using the same name. CREATE_NEW fails on an
  // existing file instead of opening it, so the delete on close cannot remove someone else's file.
  const std::string probe = (folder.empty() ? "" : folder + "\\") + "orlenta-" +
                            std::to_string(::GetCurrentProcessId()) + ".tmp";
  const HANDLE file = ::CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

bool FileOpensForWriting(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  // A missing file is no obstacle, but a missing folder reports ERROR_PATH_NOT_FOUND and gives
  // false.
  if (attributes == INVALID_FILE_ATTRIBUTES) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
  // OPEN_EXISTING leaves the contents alone, and sharing every kind of access avoids a refusal
  // merely because another program is reading the file.
  const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

}  // namespace

bool CanReplaceFileAt(const std::string& path) {
  return FolderTakesANewFile(ParentFolder(path)) && FileOpensForWriting(path);
}

std::string ParentFolder(std::string_view path) {
  // In some double-byte code pages the second byte of a character can be 0x5C, the code of "\", so
  // the code page is needed to find where the name starts.
  const std::size_t name_start = FileNameStart(path, AnsiCodePage());
  return std::string(path.substr(0, name_start == 0 ? 0 : name_start - 1));
}

std::error_code CreateFolders(const std::string& folder) {
  if (folder.empty() || IsFolder(folder) || CreateFolder(folder)) return {};
  // Read at once, before another system call can overwrite it.
  const DWORD error = ::GetLastError();
  const std::string parent = ParentFolder(folder);
  // Only a missing folder above is ours to make; the top one of a path exists.
  if (error != ERROR_PATH_NOT_FOUND || parent.empty()) return Win32Error(error);
  // For "a\b\c" where only "a" exists, making "c" fails, this call makes "b", and the next line
  // tries "c" again.
  if (const std::error_code parent_error = CreateFolders(parent)) return parent_error;
  return CreateFolder(folder) ? std::error_code() : LastWin32Error();
}

}  // namespace platform::win32
