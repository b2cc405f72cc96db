#pragma once

#include "platform/qt/qt_dialog_host.h"
#include "platform/ui_services.h"

namespace platform::qt {

// The real boxes and shell services, on Qt.
class QtUiServices : public UiServices {
 public:
  int MessageBox(DialogHost* owner, std::string_view text, std::string_view caption,
                 UINT flags) override;
  void OpenHelp(const std::string& help_file) override;
  std::optional<COLORREF> ChooseColor(DialogHost* owner, COLORREF initial,
                                      std::array<COLORREF, 16>& custom_colors) override;
  bool ChooseFont(DialogHost* owner, FontDescription& font, int size_min, int size_max) override;
  std::string BrowseForFolder(DialogHost* owner, std::string_view title) override;
  void ShellOpen(std::string_view target) override;
};

// The window of a box's owner, the parent that centres the box and lends it
// its icon; none without an owner. Every dialog host of this backend is ours.
inline QWidget* WindowOf(DialogHost* owner) {
  return owner != nullptr ? static_cast<QtDialogHost*>(owner)->window() : nullptr;
}

}  // namespace platform::qt
