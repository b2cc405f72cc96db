/*
 * Asks Windows for the display language only when ORLENTA_LANGUAGE gives no choice.
 */
#include <cstdlib>

#include "os/ui_language.h"

namespace platform {

UiLanguage UserUiLanguage() {
  if (const auto chosen = LanguageOverride(std::getenv("ORLENTA_LANGUAGE"))) return *chosen;
  return LanguageOfDisplayLanguage(GetUserDefaultUILanguage());
}

}  // namespace platform
