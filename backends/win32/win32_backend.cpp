/*
 * Creates dialog hosts and message boxes, and reaches the shell through functions looked up on
 * first use. Each host keeps a reference to the backend's scale, so the backend must outlive the
 * hosts it creates. A shell function the system lacks ends the program inside the lookup.
 */
#include "backends/win32/win32_backend.h"

#include <shlobj.h>

#include "backends/win32/system_functions.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {

namespace {

void ShellExecuteOpen(const char* target, int show) {
  // Static, so the lookup runs once and later calls reuse the pointer.
  static auto* const shell_execute =
      SystemFunction<decltype(::ShellExecuteA)>("shell32.dll", "ShellExecuteA");
  shell_execute(nullptr, "open", target, nullptr, nullptr, show);
}

}  // namespace

std::unique_ptr<DialogHost> Win32Backend::CreateDialogHost(const DialogTemplate& dialog_template,
                                                           DialogEvents& events) {
  return std::make_unique<Win32DialogHost>(dialog_template, events, scale_);
}

int Win32Backend::MessageBox(DialogHost* owner, std::string_view text, std::string_view caption,
                             UINT flags) {
  return ::MessageBoxW(WindowOf(owner), WideOfUtf8(text).c_str(), WideOfUtf8(caption).c_str(),
                       flags);
}

void Win32Backend::OpenHelp(const std::string& help_file) {
  ShellExecuteOpen(help_file.c_str(), SW_SHOWNORMAL);
}

void Win32Backend::ShellOpen(std::string_view target) {
  // The copy supplies the terminating null that a view need not have.
  ShellExecuteOpen(std::string(target).c_str(), SW_SHOW);
}

std::string Win32Backend::DesktopFolder() const {
  static auto* const folder_path =
      SystemFunction<decltype(::SHGetFolderPathA)>("shell32.dll", "SHGetFolderPathA");
  char path[MAX_PATH] = {};
  if (FAILED(folder_path(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path))) {
    // Empty when the system reports no folder.
    return {};
  }
  return path;
}

}  // namespace platform::win32
