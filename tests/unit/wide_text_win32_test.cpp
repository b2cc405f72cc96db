// What the code page lacks, kept in the text's form, under code page 932.
#include "os/wide_text_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::TextForm;
using platform::win32::AnsiOfWide;
using platform::win32::WideOfAnsi;

// Shift-JIS: 東 = 93 8C, 京 = 8B 9E, 天 = 93 56.
constexpr char kTokyo[] = "\x93\x8C\x8B\x9E";

class WideTextTest : public testing::Test {
 protected:
  // The expected bytes hold only under code page 932. A skip in SetUp keeps the test body from
  // running, and both parameterised fixtures inherit it.
  void SetUp() override {
    if (::GetACP() != 932) GTEST_SKIP() << "needs code page 932, not " << ::GetACP();
  }
};

// A case is checked in both directions, so it must be a pair where storing the typed text and
// reading it back are exact inverses.
struct KeptCase {
  const char* name;
  TextForm form;
  std::wstring typed;
  std::string stored;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptCharactersTest : public WideTextTest, public testing::WithParamInterface<KeptCase> {};

TEST_P(KeptCharactersTest, AreStoredInTheFormsWayAndShownAsTypedAgain) {
  EXPECT_EQ(AnsiOfWide(GetParam().typed, GetParam().form), GetParam().stored);
  EXPECT_EQ(WideOfAnsi(GetParam().stored, GetParam().form), GetParam().typed);
}

// U+20AC is 8364 in decimal and E2 82 AC in UTF-8, hence the reference in HTML and the escapes in
// a URL. U+1F600 takes two wchar_t units on Windows but must become one reference, 128512. The
// bare ampersand stays unescaped.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptCharactersTest,
    testing::Values(KeptCase{"NameKeepsReferences", TextForm::kHtml,
                             L"\u20AC \U0001F600 \u6771\u4EAC",
                             std::string("&#8364; &#128512; ") + kTokyo},
                    KeptCase{"UrlKeepsUtf8Escapes", TextForm::kUrl,
                             L"https://e.example/\u20AC?q=\u6771\u4EAC",
                             std::string("https://e.example/%E2%82%AC?q=") + kTokyo},
                    KeptCase{"WhatTheCodePageHoldsIsStoredAsBefore", TextForm::kHtml,
                             L"Tom & Jerry \u6771\u4EAC", std::string("Tom & Jerry ") + kTokyo}),
    [](const testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

TEST_F(WideTextTest, PlainTextLosesWhatTheCodePageLacksAsBefore) {
  // One question mark per character, not per unit: the second character is a surrogate pair.
  EXPECT_EQ(AnsiOfWide(L"\u20AC\U0001F600", TextForm::kPlain), "??");
  // A lone surrogate is no character, so even the HTML form keeps no reference for it. The literal
  // is split because b would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(AnsiOfWide(L"a\xD800"
                       L"b",
                       TextForm::kHtml),
            "a?b");
}

struct StoredCase {
  const char* name;
  TextForm form;
  std::string stored;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class UntouchedTextTest : public WideTextTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(UntouchedTextTest, KeepsItsBytesThroughTheEdit) {
  EXPECT_EQ(AnsiOfWide(WideOfAnsi(GetParam().stored, GetParam().form), GetParam().form),
            GetParam().stored);
}

// Decoding such text would lose its spelling on the way back: &#65; would return as A, &#08364;
// without its zero, and %e2%82%ac in upper case. %E5%A4%A9 is 天, which the code page holds, so it
// would return as the bytes 93 56.
INSTANTIATE_TEST_SUITE_P(
    Cases, UntouchedTextTest,
    testing::Values(StoredCase{"ReferenceToACharacterTheCodePageHolds", TextForm::kHtml, "&#65;"},
                    StoredCase{"ReferenceWithALeadingZero", TextForm::kHtml, "&#08364;"},
                    StoredCase{"ReferenceWithoutItsSemicolon", TextForm::kHtml, "&#8364 x"},
                    StoredCase{"HexReference", TextForm::kHtml, "&#x20AC;"},
                    StoredCase{"ReferenceBeyondUnicode", TextForm::kHtml, "&#99999999;"},
                    StoredCase{"LowerCaseEscape", TextForm::kUrl, "%e2%82%ac"},
                    StoredCase{"EscapedCharacterTheCodePageHolds", TextForm::kUrl, "%E5%A4%A9"},
                    StoredCase{"EscapedBytesThatAreNoUtf8", TextForm::kUrl, "%E2%82%41%FF"},
                    StoredCase{"ReferenceInAUrlIsText", TextForm::kUrl, "?a=&#8364;"},
                    StoredCase{"EscapeInANameIsText", TextForm::kHtml, "%E2%82%AC"}),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

// The program's own texts are UTF-8 whatever the code page; only an exact
// reading refuses a byte that is not.
TEST(WideOfUtf8Test, GivesTheCharactersAndMarksOrRefusesWhatIsNotUtf8) {
  EXPECT_EQ(platform::win32::WideOfUtf8("東京 \U0001F600"), L"\u6771\u4EAC \U0001F600");
  // The byte FF occurs nowhere in UTF-8, so it is replaced by a single U+FFFD and the text before
  // it is kept.
  EXPECT_EQ(platform::win32::WideOfUtf8("a\xff"), L"a\uFFFD");
  EXPECT_EQ(platform::win32::WideOfUtf8(""), L"");
  EXPECT_EQ(platform::win32::ExactWideOfUtf8("東京"), L"\u6771\u4EAC");
  EXPECT_EQ(platform::win32::ExactWideOfUtf8("a\xff"), std::nullopt);
}

}  // namespace
