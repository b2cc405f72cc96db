/*
 * Decides between Japanese and English from locale variables, a Windows language number or an
 * override value. The functions work on their arguments alone; UserUiLanguage gathers the input
 * and tries the override first.
 */
#include "os/ui_language.h"

namespace platform {
namespace {

// "ja" of "ja_JP.UTF-8", "ja_JP@euro" or "ja".
std::string_view LanguageCode(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

bool NamesNoLanguage(std::string_view locale) {
  const std::string_view code = LanguageCode(locale);
  return code.empty() || code == "C" || code == "POSIX";
}

std::string_view FirstSet(std::initializer_list<std::string_view> values) {
  for (const std::string_view value : values) {
    if (!value.empty()) return value;
  }
  return {};
}

}  // namespace

UiLanguage LanguageOfLocale(const LocaleVariables& variables) {
  const std::string_view messages =
      FirstSet({variables.lc_all, variables.lc_messages, variables.lang});
  // This comes before LANGUAGE is looked at: LANG=C with LANGUAGE=en still gives Japanese.
  if (NamesNoLanguage(messages)) return UiLanguage::kJapanese;
  std::string_view preferences = variables.language;
  while (!preferences.empty()) {
    const std::size_t colon = preferences.find(':');
    const std::string_view code = LanguageCode(preferences.substr(0, colon));
    if (code == "ja") return UiLanguage::kJapanese;
    if (code == "en") return UiLanguage::kEnglish;
    // Other languages are passed over: "fr:ja" under fr_FR gives Japanese at its second entry,
    // while "fr" alone runs out and leaves the choice to the locale.
    preferences.remove_prefix(colon == std::string_view::npos ? preferences.size() : colon + 1);
  }
  return LanguageCode(messages) == "ja" ? UiLanguage::kJapanese : UiLanguage::kEnglish;
}

UiLanguage LanguageOfDisplayLanguage(unsigned short language_id) {
  constexpr unsigned short kPrimaryLanguageMask = 0x3FF;
  constexpr unsigned short kJapanese = 0x11;
  // The low ten bits hold the primary language, the rest its regional variant: 0x0411 leaves 0x11,
  // Japanese, and 0x0409 leaves 0x09, so English.
  return (language_id & kPrimaryLanguageMask) == kJapanese ? UiLanguage::kJapanese
                                                           : UiLanguage::kEnglish;
}

std::optional<UiLanguage> LanguageOverride(const char* value) {
  if (value == nullptr) return std::nullopt;
  const std::string_view code = value;
  if (code == "ja") return UiLanguage::kJapanese;
  if (code == "en") return UiLanguage::kEnglish;
  return std::nullopt;
}

}  // namespace platform
