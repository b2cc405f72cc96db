#pragma once

#include "framework/win_app.h"

class CPageBuilderApp : public CWinApp {
 public:
  CPageBuilderApp();
  // --generate, --export-bookmarks, --version and --help need no window; any other argument is
  // refused with the usage.
  std::optional<int> ProcessCommandLine(std::span<const std::string_view> arguments) override;
  bool InitInstance() override;
};
