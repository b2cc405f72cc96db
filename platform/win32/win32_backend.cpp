/*
 * Serves dialogs, message boxes, launches and the desktop folder through the ANSI calls of Win32.
 */
#include "platform/win32/win32_backend.h"

#include <shlobj.h>

namespace platform::win32 {

std::unique_ptr<DialogHost> Win32Backend::CreateDialogHost(const DialogTemplate& dialog_template,
                                                           DialogEvents& events) {
  return std::make_unique<Win32DialogHost>(dialog_template, events, scale_);
}

int Win32Backend::MessageBox(DialogHost* owner, std::string_view text, std::string_view caption,
                             UINT flags) {
  // A view need not end in a null, so each text is copied into a string, which lives until the box
  // has been answered.
  return ::MessageBoxA(WindowOf(owner), std::string(text).c_str(), std::string(caption).c_str(),
                       flags);
}

void Win32Backend::OpenHelp(const std::string& help_file) {
  ::ShellExecuteA(nullptr, "open", help_file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Backend::ShellOpen(std::string_view target) {
  ::ShellExecuteA(nullptr, "open", std::string(target).c_str(), nullptr, nullptr, SW_SHOW);
}

std::string Win32Backend::DesktopFolder() const {
  char path[MAX_PATH] = {};
  // CSIDL_DESKTOPDIRECTORY is the folder on disk, not the shell's virtual desktop; on failure the
  // caller gets an empty path.
  if (FAILED(
          ::SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path))) {
    return {};
  }
  return path;
}

}  // namespace platform::win32
