#pragma once

#include <windows.h>

// The desktop has one active window, which the other test programs' dialogs
// would take from a test's window while it runs: one test at a time holds
// the desktop, for as long as this lives.
namespace testing_support {

class DesktopTurn {
 public:
  DesktopTurn() : mutex_(::CreateMutexA(nullptr, FALSE, "orlenta-tests-desktop")) {
    ::WaitForSingleObject(mutex_, INFINITE);
  }
  ~DesktopTurn() {
    ::ReleaseMutex(mutex_);
    ::CloseHandle(mutex_);
  }
  DesktopTurn(const DesktopTurn&) = delete;
  DesktopTurn& operator=(const DesktopTurn&) = delete;

 private:
  HANDLE mutex_;
};

}  // namespace testing_support
