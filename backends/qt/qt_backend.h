#pragma once

#include <string>
#include <utility>

#include "backends/qt/qt_dialog_host.h"
#include "framework/backend.h"

namespace platform::qt {

// The window system on Qt: real widgets, dialogs and desktop services.
class QtBackend : public Backend {
 public:
  // `home_folder` is where the folder browser opens when there is no desktop
  // folder: the program's home, which its entry point takes by the rule of
  // the settings path; none opens it at the working folder.
  explicit QtBackend(std::string home_folder = {}) : home_folder_(std::move(home_folder)) {}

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
  std::string home_folder_;
};

// The window of a box's owner, the parent that centres the box and lends it
// its icon; none without an owner. Every dialog host of this backend is ours.
inline QWidget* WindowOf(DialogHost* owner) {
  return owner != nullptr ? static_cast<QtDialogHost*>(owner)->window() : nullptr;
}

}  // namespace platform::qt
