#pragma once

#include "backends/qt/qt_backend.h"
#include "fake_backend/modal_script.h"

namespace window_test {

// The Qt backend with the system's boxes and shell stood in for by the modal
// script, which fails the running test on a box nobody scripted. Its windows
// are the real ones.
class ScriptedUi : public platform::qt::QtBackend, public ModalScript {
 public:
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
};

}  // namespace window_test
