#pragma once

#include "platform/ui_services.h"

namespace platform::qt {

// The real boxes and shell services, on Qt.
class QtUiServices : public UiServices {
 public:
  int MessageBox(std::string_view text, std::string_view caption, UINT flags) override;
  void OpenHelp(const std::string& help_file) override;
  std::optional<COLORREF> ChooseColor(COLORREF initial,
                                      std::array<COLORREF, 16>& custom_colors) override;
  bool ChooseFont(LOGFONT& font, int size_min, int size_max) override;
  std::string BrowseForFolder(std::string_view title) override;
  void ShellOpen(std::string_view target) override;
};

}  // namespace platform::qt
