#pragma once

#include <windows.h>

#include <system_error>

namespace platform::win32 {

// A Win32 error as an error code: its value is the GetLastError() number that
// the file-error tables read.
inline std::error_code Win32Error(DWORD error) {
  return {static_cast<int>(error), std::system_category()};
}

inline std::error_code LastWin32Error() { return Win32Error(::GetLastError()); }

}  // namespace platform::win32
