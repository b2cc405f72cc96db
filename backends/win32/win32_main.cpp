// The program's entry point on the Win32 backend: the framework's run, which
// starts the system's controls and OLE when a window is wanted.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "backends/win32/win32_backend.h"
#include "framework/program_run.h"

namespace {

// Drops reach the dialog through OLE, and the shell's browser and "open"
// need its single-threaded apartment too.
class OleApartment {
 public:
  OleApartment() : initialised_(SUCCEEDED(::OleInitialize(nullptr))) {}
  ~OleApartment() {
    if (initialised_) ::OleUninitialize();
  }
  OleApartment(const OleApartment&) = delete;
  OleApartment& operator=(const OleApartment&) = delete;

 private:
  bool initialised_;
};

bool HasStandardHandle(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A windowed program gets no console of its own. Started from one (cmd.exe,
// PowerShell), it writes to that one what is not sent elsewhere; started
// from Explorer there is none, and nothing changes.
void WriteToTheParentConsole() {
  const bool output = HasStandardHandle(STD_OUTPUT_HANDLE);
  const bool errors = HasStandardHandle(STD_ERROR_HANDLE);
  if ((output && errors) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!errors) std::freopen("CONOUT$", "w", stderr);
}

// Common controls and OLE, for as long as the window runs.
int StartWindowSystem(const std::function<void()>& run_window) {
  const INITCOMMONCONTROLSEX classes{sizeof classes,
                                     ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  ::InitCommonControlsEx(&classes);
  const OleApartment ole;
  run_window();
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  platform::win32::Win32Backend backend;
  // The arguments as the C runtime split them, in the ANSI code page. What
  // needs no window is answered before any is made.
  const std::vector<std::string_view> arguments(__argv + 1, __argv + __argc);
  if (!arguments.empty()) WriteToTheParentConsole();
  return platform::RunProgram(backend, arguments, StartWindowSystem);
}
