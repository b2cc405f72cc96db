// The framework's entry point on Windows: the command line, then the
// system's controls and OLE, and the application object's InitInstance runs
// the program on the Win32 backend.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "backends/win32/win32_backend.h"
#include "framework/win_app.h"
#include "os/executable_path.h"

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

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  platform::win32::Win32Backend backend;
  CWinApp* app = AfxGetApp();
  app->SetBackend(backend);
  app->StartUp(platform::ExecutablePath());
  // The arguments as the C runtime split them, in the ANSI code page. What
  // needs no window is answered before any is made.
  const std::vector<std::string_view> arguments(__argv + 1, __argv + __argc);
  if (!arguments.empty()) WriteToTheParentConsole();
  if (const std::optional<int> status = app->ProcessCommandLine(arguments)) return *status;

  const INITCOMMONCONTROLSEX classes{sizeof classes,
                                     ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  ::InitCommonControlsEx(&classes);
  const OleApartment ole;
  app->InitInstance();
  return 0;
}
