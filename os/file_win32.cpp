#include <windows.h>

#include "os/file.h"
#include "os/file_exception.h"

std::string CStdioFile::FullPath(const std::string& path) {
  std::string full(MAX_PATH, '\0');
  while (true) {
    const DWORD length =
        ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    // Too small a buffer makes the length the size needed, its NUL included.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

// Opened as the page used to be opened for writing, by name in the ANSI code
// page, but never cut: the open refuses what that one refused (a read-only
// file, a folder, a file another program holds, a missing folder) and
// leaves the file as it is. A missing file is a new one, in a folder that
// exists.
void CStdioFile::CheckWritable(const std::string& path) {
  const HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return;
    throw CFileException(CFileException::OpenErrorToCause(static_cast<int>(error)), path);
  }
  // A pipe or a device is no page that can be replaced.
  const bool disk_file = ::GetFileType(handle) == FILE_TYPE_DISK;
  ::CloseHandle(handle);
  if (!disk_file) throw CFileException(CFileException::accessDenied, path);
}
