#pragma once

#include "backends/win32/dpi_scale.h"
#include "backends/win32/win32_dialog_host.h"
#include "framework/backend.h"

namespace platform::win32 {

// The window system on Windows: the system's own dialogs, boxes, common
// dialogs and shell; the program's own texts through the wide calls, values
// in the ANSI code page.
class Win32Backend : public Backend {
 public:
  std::unique_ptr<DialogHost> CreateDialogHost(const DialogTemplate& dialog_template,
                                               DialogEvents& events) override;
  int MessageBox(DialogHost* owner, std::string_view text, std::string_view caption,
                 UINT flags) override;
  std::optional<COLORREF> ChooseColor(DialogHost* owner, COLORREF initial,
                                      std::array<COLORREF, 16>& custom_colors) override;
  bool ChooseFont(DialogHost* owner, FontDescription& font, int size_min, int size_max) override;
  std::string BrowseForFolder(DialogHost* owner, std::string_view title) override;
  std::string ChooseSaveFile(DialogHost* owner, const SaveFileRequest& request) override;
  void OpenHelp(const std::string& help_file) override;
  void ShellOpen(std::string_view target) override;
  std::string DesktopFolder() const override;

 private:
  DpiScale scale_;
};

// The window of a box's owner; none without an owner. Every dialog host of
// this backend is ours.
inline HWND WindowOf(DialogHost* owner) {
  return owner != nullptr ? static_cast<Win32DialogHost*>(owner)->window() : nullptr;
}

}  // namespace platform::win32
