#include <windows.h>

#include <algorithm>

#include "os/file_bytes.h"
#include "os/win32_error.h"

namespace platform {

std::error_code FileBytes::Read(const std::string& path, std::size_t limit) {
  const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS: access denied.
  if (file == INVALID_HANDLE_VALUE) return win32::LastWin32Error();
  LARGE_INTEGER size;
  if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)) {
    ::CloseHandle(file);
    return win32::Win32Error(ERROR_ACCESS_DENIED);
  }
  // One byte more than the size, so the read that sees the end needs no growth.
  Reserve(std::min(static_cast<std::size_t>(size.QuadPart), limit) + 1);
  std::error_code error;
  while (size_ < limit) {
    char* const space = FreeSpace();
    const DWORD room =
        static_cast<DWORD>(std::min<std::size_t>({free_size(), limit - size_, 1u << 30}));
    DWORD got = 0;
    if (!::ReadFile(file, space, room, &got, nullptr)) {
      error = win32::LastWin32Error();
      break;
    }
    if (got == 0) break;
    size_ += got;
  }
  ::CloseHandle(file);
  return error;
}

}  // namespace platform
