#pragma once

#include <string>

#include "fake_backend/fake_dialog_host.h"
#include "fake_backend/modal_script.h"
#include "framework/backend.h"

namespace fake_backend {

// A window system with no toolkit, for tests: dialog windows kept in memory
// (FakeDialogHost), and the boxes, pickers, browser, help and shell answered
// by the strict modal script.
class FakeBackend : public platform::Backend, public window_test::ModalScript {
 public:
  explicit FakeBackend(std::string desktop_folder = "/nonexistent/Desktop")
      : desktop_folder_(std::move(desktop_folder)) {}

  std::unique_ptr<platform::DialogHost> CreateDialogHost(
      const platform::DialogTemplate& dialog_template, platform::DialogEvents& events) override {
    return std::make_unique<FakeDialogHost>(dialog_template, events);
  }
  int MessageBox(platform::DialogHost* owner, std::string_view text, std::string_view caption,
                 UINT flags) override {
    return ShowBox(owner, text, caption, flags);
  }
  std::optional<COLORREF> ChooseColor(platform::DialogHost* owner, COLORREF initial,
                                      std::array<COLORREF, 16>& custom_colors) override {
    return PickColor(owner, initial, custom_colors);
  }
  bool ChooseFont(platform::DialogHost* owner, platform::FontDescription& font, int size_min,
                  int size_max) override {
    return PickFont(owner, font, size_min, size_max);
  }
  std::string BrowseForFolder(platform::DialogHost* owner, std::string_view title) override {
    return PickFolder(owner, title);
  }
  void OpenHelp(const std::string& help_file) override { RecordHelp(help_file); }
  void ShellOpen(std::string_view target) override { RecordOpen(target); }
  std::string DesktopFolder() const override { return desktop_folder_; }

 private:
  std::string desktop_folder_;
};

}  // namespace fake_backend
