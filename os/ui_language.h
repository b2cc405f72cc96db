#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The languages of the program's own texts: Japanese, the design's, and
// English for every other reader.
enum class UiLanguage { kJapanese, kEnglish };

// The locale variables as the toolkit reads them on POSIX; empty: unset.
struct LocaleVariables {
  std::string_view language;  // LANGUAGE: languages in order of preference, by colons
  std::string_view lc_all;
  std::string_view lc_messages;
  std::string_view lang;
};

// Japanese for a Japanese locale and for none (unset, C, POSIX, C.UTF-8),
// English for any other. As gettext reads them, LC_ALL beats LC_MESSAGES beats
// LANG, and LANGUAGE counts only under a locale that names a language: its
// first Japanese or English entry decides.
UiLanguage LanguageOfLocale(const LocaleVariables& variables);

// Windows: the user's display language, as GetUserDefaultUILanguage gives it.
UiLanguage LanguageOfDisplayLanguage(unsigned short language_id);

// ORLENTA_LANGUAGE: "ja" or "en"; anything else leaves the choice to the system.
std::optional<UiLanguage> LanguageOverride(const char* value);

// The user's language: the override, else the system's settings.
UiLanguage UserUiLanguage();

}  // namespace platform
