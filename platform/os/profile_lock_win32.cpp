#include <windows.h>

#include "platform/os/ansi_paths_win32.h"
#include "platform/os/profile_lock.h"
#include "platform/os/win32_error.h"

namespace platform {

ProfileLock::ProfileLock(const std::string& settings_path) {
  const std::string lock_path = settings_path + ".lock";
  // The settings folder is created by the first save.
  error_ = win32::CreateFolders(win32::ParentFolder(lock_path));
  if (error_) return;
  // Every copy must be able to open it at the same time.
  const HANDLE file = ::CreateFileA(lock_path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error_ = win32::LastWin32Error();
    return;
  }
  lock_file_ = reinterpret_cast<std::intptr_t>(file);
  // The whole range, so that any locker of the file contends with us.
  OVERLAPPED from_start{};
  if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &from_start)) {
    error_ = win32::LastWin32Error();
  }
}

// Unlocked before the close, which on Windows may release a lock only later.
ProfileLock::~ProfileLock() {
  const HANDLE file = reinterpret_cast<HANDLE>(lock_file_);
  if (file == INVALID_HANDLE_VALUE) return;
  if (!error_) {
    OVERLAPPED from_start{};
    ::UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &from_start);
  }
  ::CloseHandle(file);
}

}  // namespace platform
