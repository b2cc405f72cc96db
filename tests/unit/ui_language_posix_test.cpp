/*
 * Checks the interface language as read from the real environment of the process. Each test builds
 * a guard that clears the locale variables, sets its own and restores the former ones on leaving
 * scope, so the result does not depend on who runs it. The environment belongs to the whole
 * process, so no other thread may read or change it meanwhile.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "os/ui_language.h"

namespace {

using platform::UiLanguage;

// Sets the variables for one test and puts them back after it.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* name : kNames) {
      const char* old = getenv(name);
      // The text is copied because the pointer from getenv may not outlive the unsetenv below. An
      // empty optional records a variable that was not set, so that the destructor removes it
      // again instead of leaving it set to "".
      saved_.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name, value, 1);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  // A variable read by the code but missing here would leak in from outside, and one set by a test
  // but missing here would not be put back.
  static constexpr const char* kNames[] = {"ORLENTA_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                           "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(UserUiLanguageTest, FollowsTheLocaleVariables) {
  const LocaleEnvironment english({{"LANG", "en_US.UTF-8"}});
  EXPECT_EQ(platform::UserUiLanguage(), UiLanguage::kEnglish);
}

TEST(UserUiLanguageTest, ReadsLanguageUnderALocaleThatNamesOne) {
  const LocaleEnvironment english({{"LANGUAGE", "en"}, {"LC_MESSAGES", "ja_JP.UTF-8"}});
  EXPECT_EQ(platform::UserUiLanguage(), UiLanguage::kEnglish);
}

TEST(UserUiLanguageTest, OverrideBeatsTheLocale) {
  const LocaleEnvironment japanese({{"ORLENTA_LANGUAGE", "ja"}, {"LC_ALL", "en_US.UTF-8"}});
  EXPECT_EQ(platform::UserUiLanguage(), UiLanguage::kJapanese);
  // The second guard saves what the first one set; destruction in reverse order then unwinds both
  // to the starting values.
  const LocaleEnvironment english({{"ORLENTA_LANGUAGE", "en"}, {"LANG", "ja_JP.UTF-8"}});
  EXPECT_EQ(platform::UserUiLanguage(), UiLanguage::kEnglish);
}

TEST(UserUiLanguageTest, UnknownOverrideLeavesTheLocale) {
  const LocaleEnvironment japanese({{"ORLENTA_LANGUAGE", "fr"}, {"LANG", "ja_JP.UTF-8"}});
  EXPECT_EQ(platform::UserUiLanguage(), UiLanguage::kJapanese);
}

}  // namespace
