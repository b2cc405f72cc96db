/*
 * Checks the rules that turn each source of a language choice into Japanese or English: POSIX
 * locale variables, a Windows language identifier and an explicit override. The first two give an
 * answer for every input tried here, while the override may give none, which leaves the choice to
 * the locale. The fallbacks differ: no locale, or one that names no language, means Japanese, but
 * a named language other than Japanese means English. Inputs are passed as arguments, so the
 * environment is not touched.
 */
#include "os/ui_language.h"

#include <gtest/gtest.h>

namespace {

using platform::LocaleVariables;
using platform::UiLanguage;

struct LocaleCase {
  const char* name;
  // Fields a case does not name keep their defaults and stand for variables that are not set.
  LocaleVariables variables;
  UiLanguage expected;
};

class LanguageOfLocaleTest : public testing::TestWithParam<LocaleCase> {};

// The locale is taken from LC_ALL, then LC_MESSAGES, then LANG, and the first one set decides.
// That holds even when it is C: LC_ALL=C with LANG=en_US.UTF-8 gives Japanese, because C names no
// language and LANG is no longer looked at.
TEST_P(LanguageOfLocaleTest, ReadsTheVariablesAsTheToolkitDoes) {
  EXPECT_EQ(platform::LanguageOfLocale(GetParam().variables), GetParam().expected);
}

// LANGUAGE is a colon-separated list that outranks the locale, but only when the locale names a
// language; under C.UTF-8 or with no locale it is ignored. The first entry that is Japanese or
// English wins: "fr:ja:en" passes over fr and stops at ja, although de_DE alone would give
// English. "fr:de" has no such entry, so ja_JP stands, and "::en" skips two empty entries to reach
// en.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOfLocaleTest,
    testing::Values(LocaleCase{"NothingSet", {}, UiLanguage::kJapanese},
                    LocaleCase{"CLocale", {.lang = "C"}, UiLanguage::kJapanese},
                    LocaleCase{"CUtf8", {.lang = "C.UTF-8"}, UiLanguage::kJapanese},
                    LocaleCase{"Posix", {.lc_all = "POSIX"}, UiLanguage::kJapanese},
                    LocaleCase{"JapaneseLang", {.lang = "ja_JP.UTF-8"}, UiLanguage::kJapanese},
                    LocaleCase{"JapaneseEucLang", {.lang = "ja_JP.eucJP"}, UiLanguage::kJapanese},
                    LocaleCase{"BareJapanese", {.lang = "ja"}, UiLanguage::kJapanese},
                    LocaleCase{"EnglishLang", {.lang = "en_US.UTF-8"}, UiLanguage::kEnglish},
                    LocaleCase{"GermanLang", {.lang = "de_DE.UTF-8"}, UiLanguage::kEnglish},
                    LocaleCase{"ModifierLang", {.lang = "fr_FR@euro"}, UiLanguage::kEnglish},
                    LocaleCase{"LcAllBeatsLang",
                               {.lc_all = "en_GB.UTF-8", .lang = "ja_JP.UTF-8"},
                               UiLanguage::kEnglish},
                    LocaleCase{"LcAllCBeatsLang",
                               {.lc_all = "C", .lang = "en_US.UTF-8"},
                               UiLanguage::kJapanese},
                    LocaleCase{"LcMessagesBeatsLang",
                               {.lc_messages = "ja_JP.UTF-8", .lang = "en_US.UTF-8"},
                               UiLanguage::kJapanese},
                    LocaleCase{"LcAllBeatsLcMessages",
                               {.lc_all = "ja_JP.UTF-8", .lc_messages = "en_US.UTF-8"},
                               UiLanguage::kJapanese},
                    LocaleCase{"LanguageBeatsLang",
                               {.language = "en_US:en", .lang = "ja_JP.UTF-8"},
                               UiLanguage::kEnglish},
                    LocaleCase{"LanguageIgnoredUnderC",
                               {.language = "en", .lang = "C.UTF-8"},
                               UiLanguage::kJapanese},
                    LocaleCase{"LanguageIgnoredUnset", {.language = "en"}, UiLanguage::kJapanese},
                    LocaleCase{"LanguageFirstKnownEntryDecides",
                               {.language = "fr:ja:en", .lang = "de_DE.UTF-8"},
                               UiLanguage::kJapanese},
                    LocaleCase{"LanguageOfNoKnownEntryLeavesTheLocale",
                               {.language = "fr:de", .lang = "ja_JP.UTF-8"},
                               UiLanguage::kJapanese},
                    LocaleCase{"LanguageEmptyEntriesSkipped",
                               {.language = "::en", .lang = "ja_JP.UTF-8"},
                               UiLanguage::kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });

struct DisplayLanguageCase {
  const char* name;
  // A Windows LANGID: the low ten bits hold the primary language and the bits above them the
  // regional variant.
  unsigned short language_id;
  UiLanguage expected;
};

class LanguageOfDisplayLanguageTest : public testing::TestWithParam<DisplayLanguageCase> {};

TEST_P(LanguageOfDisplayLanguageTest, IsJapaneseForJapaneseOnly) {
  EXPECT_EQ(platform::LanguageOfDisplayLanguage(GetParam().language_id), GetParam().expected);
}

// Only the primary language counts. 0x0411 and 0x0011 both have 0x11 in the low ten bits and are
// Japanese, so comparing whole identifiers would miss the neutral one. Korean, 0x0412, has 0x12
// there and sits right next to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOfDisplayLanguageTest,
    testing::Values(DisplayLanguageCase{"JapaneseJapan", 0x0411, UiLanguage::kJapanese},
                    DisplayLanguageCase{"JapaneseNeutral", 0x0011, UiLanguage::kJapanese},
                    DisplayLanguageCase{"EnglishUs", 0x0409, UiLanguage::kEnglish},
                    DisplayLanguageCase{"EnglishUk", 0x0809, UiLanguage::kEnglish},
                    DisplayLanguageCase{"ChineseSimplified", 0x0804, UiLanguage::kEnglish},
                    DisplayLanguageCase{"Korean", 0x0412, UiLanguage::kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverrideCase {
  const char* name;
  // Null stands for a variable that is not set, which is what getenv returns for one.
  const char* value;
  // Empty means that there is no override and the language has to come from elsewhere.
  std::optional<UiLanguage> expected;
};

class LanguageOverrideTest : public testing::TestWithParam<OverrideCase> {};

TEST_P(LanguageOverrideTest, TakesJaAndEnOnly) {
  EXPECT_EQ(platform::LanguageOverride(GetParam().value), GetParam().expected);
}

// The value must be exactly "ja" or "en". "en_US.UTF-8" would mean English as a locale but is no
// override, and an empty value counts the same as an unset one.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageOverrideTest,
                         testing::Values(OverrideCase{"Unset", nullptr, std::nullopt},
                                         OverrideCase{"Japanese", "ja", UiLanguage::kJapanese},
                                         OverrideCase{"English", "en", UiLanguage::kEnglish},
                                         OverrideCase{"Empty", "", std::nullopt},
                                         OverrideCase{"Locale", "en_US.UTF-8", std::nullopt},
                                         OverrideCase{"Other", "fr", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
