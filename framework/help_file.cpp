/*
 * Picks the page suffix at each call, so the UI language must be set beforehand.
 */
#include "framework/help_file.h"

#include "os/ui_text.h"

namespace platform {

std::string HelpPageName(std::string_view app_name) {
  const bool english = CurrentUiLanguage() == UiLanguage::kEnglish;
  return std::string(app_name) + (english ? ".en.html" : ".html");
}

}  // namespace platform
