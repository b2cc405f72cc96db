/*
 * Picks the user's language from the environment, the locale variables counting only when the
 * override gives none.
 */
#include <cstdlib>

#include "os/ui_language.h"

namespace platform {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  // A string_view must not be made from a null pointer, so an unset variable becomes an empty
  // view.
  return value == nullptr ? std::string_view() : value;
}

}  // namespace

UiLanguage UserUiLanguage() {
  if (const auto chosen = LanguageOverride(std::getenv("ORLENTA_LANGUAGE"))) return *chosen;
  return LanguageOfLocale({.language = Variable("LANGUAGE"),
                           .lc_all = Variable("LC_ALL"),
                           .lc_messages = Variable("LC_MESSAGES"),
                           .lang = Variable("LANG")});
}

}  // namespace platform
