/*
 * Checks which text the program shows for a Japanese source text, how numbered placeholders are
 * filled, and how a gettext-style catalog is parsed. The Japanese text is itself the lookup key,
 * so a missing translation can fall back to it. The chosen language is shared by the whole
 * process: the tests that switch it use a fixture that restores Japanese, while the format and
 * catalog tests leave it alone.
 */
#include "os/ui_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "os/ui_catalog.h"

namespace {

using platform::UiCatalog;
using platform::UiLanguage;

// Puts the program's language back after a test that changes it.
class UiLanguageTest : public testing::Test {
 protected:
  ~UiLanguageTest() override { platform::SetUiLanguage(UiLanguage::kJapanese); }
};

TEST_F(UiLanguageTest, JapaneseTextsAreTheirOwnBytes) {
  constexpr std::string_view kText = "製作しました！！";
  // Compares the pointers, not the characters: in Japanese the key comes back as the same view,
  // without a copy.
  EXPECT_EQ(platform::UiText(kText).data(), kText.data());
  EXPECT_EQ(platform::UiFormat("%1 が見つかりませんでした。", {"/tmp/a"}),
            "/tmp/a が見つかりませんでした。");
}

TEST_F(UiLanguageTest, EnglishTextsComeFromTheCatalog) {
  platform::SetUiLanguage(UiLanguage::kEnglish);
  EXPECT_EQ(platform::UiText("製作しました！！"), "Done!");
  EXPECT_EQ(platform::UiFormat("%1件のリンクを追加しました。%2件は空きがないため追加していません。",
                               {"3", "2"}),
            "Links added: 3. Left out for want of empty rows: 2.");
}

TEST_F(UiLanguageTest, TextTheCatalogLacksStaysJapanese) {
  platform::SetUiLanguage(UiLanguage::kEnglish);
  EXPECT_EQ(platform::UiText("未訳の文"), "未訳の文");
}

struct FormatCase {
  const char* name;
  std::string_view text;
  std::vector<std::string_view> values;
  std::string expected;
};

class UiFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(UiFormatTest, ReplacesEachPlaceholderOnce) {
  EXPECT_EQ(platform::UiFormat(GetParam().text, GetParam().values), GetParam().expected);
}

// Inserted values are not scanned again, so "%1 です" given "%1%2" yields "%1%2 です". A number with
// no value stays as written: "%1 %3" with one value gives "a %3".
INSTANTIATE_TEST_SUITE_P(
    Cases, UiFormatTest,
    testing::Values(FormatCase{"InOrder", "%1と%2", {"a", "b"}, "aとb"},
                    FormatCase{"OutOfOrder", "%2と%1", {"a", "b"}, "bとa"},
                    FormatCase{"Repeated", "%1%1", {"a"}, "aa"},
                    FormatCase{"PlaceholderInAValueStays", "%1 です", {"%1%2"}, "%1%2 です"},
                    FormatCase{"BeyondTheValuesStays", "%1 %3", {"a"}, "a %3"},
                    FormatCase{"LonePercentStays", "100% %1", {"a"}, "100% a"},
                    FormatCase{"PercentAtTheEnd", "%1%", {"a"}, "a%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiCatalogTest, ReadsEntriesContinuedLinesAndEscapes) {
  const UiCatalog catalog = UiCatalog::Parse(
      "# a comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Language: en\\n\"\n"
      "\n"
      "msgid \"一行\"\n"
      "msgstr \"One line\"\n"
      "\n"
      "msgid \"\"\n"
      "\"二\\n\"\n"
      "\"行\"\n"
      "msgstr \"\"\r\n"
      "\"Two\\n\"\r\n"
      "\"lines\"\r\n"
      "msgid \"引用\\\"と\\\\\"\n"
      "msgstr \"Quote\\\" and \\\\\\tend\"\n"
      "msgid \"未訳\"\n"
      "msgstr \"\"\n");
  EXPECT_EQ(catalog.Find("一行"), "One line");
  EXPECT_EQ(catalog.Find("二\n行"), "Two\nlines");
  EXPECT_EQ(catalog.Find("引用\"と\\"), "Quote\" and \\\tend");
  EXPECT_EQ(catalog.Find("未訳"), std::nullopt);
  EXPECT_EQ(catalog.Find(""), std::nullopt);
  // Five entries are written, but the header with its empty msgid and the one with an empty msgstr
  // are left out, which leaves three.
  EXPECT_EQ(catalog.Entries().size(), 3u);
}

}  // namespace
