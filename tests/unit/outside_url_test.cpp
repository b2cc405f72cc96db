#include "links/outside_url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct EscapeCase {
  const char* name;
  std::string url;
  std::string expected;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class EscapeUrlForAttributeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeUrlForAttributeTest, LeavesNothingThatEndsTheAttributeOrTheLine) {
  EXPECT_EQ(orlenta::EscapeUrlForAttribute(GetParam().url), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeUrlForAttributeTest,
    testing::Values(EscapeCase{"QuotationMark", "https://a.example/\" onclick=\"x",
                               "https://a.example/%22%20onclick=%22x"},
                    EscapeCase{"AngleBracketsAndBacktick", "https://a.example/<b>`",
                               "https://a.example/%3Cb%3E%60"},
                    EscapeCase{"NulAndOtherControls", "https://e.org/a\0b\x01\x1F\x7F"s,
                               "https://e.org/a%00b%01%1F%7F"},
                    EscapeCase{"ExistingEscapesKept", "https://a.example/a%20b%3C?q=%E6%97%A5",
                               "https://a.example/a%20b%3C?q=%E6%97%A5"},
                    EscapeCase{"QueryAndOtherBytesKept", "https://例え.jp/?a=1&b='2'#x",
                               "https://例え.jp/?a=1&b='2'#x"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

struct SchemeCase {
  const char* name;
  std::string url;
  bool is_script;
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class IsScriptUrlTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(IsScriptUrlTest, JudgesTheUrlAsTheBrowserReadsIt) {
  EXPECT_EQ(orlenta::IsScriptUrl(GetParam().url), GetParam().is_script);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsScriptUrlTest,
    testing::Values(
        SchemeCase{"Javascript", "javascript:alert(1)", true},
        SchemeCase{"AnyLetterCase", "JaVaScRiPt:alert(1)", true},
        SchemeCase{"Vbscript", "VBScript:msgbox(1)", true},
        SchemeCase{"Data", "data:text/html,<script>alert(1)</script>", true},
        SchemeCase{"LeadingBlanksAndControls", " \x01\x1F javascript:x", true},
        SchemeCase{"TabsAndLineBreaksInside", "java\tscr\nipt:x", true},
        SchemeCase{"ColonAsNamedReference", "javascript&colon;x", true},
        SchemeCase{"LetterAsHexReference", "&#x6A;avascript:x", true},
        SchemeCase{"LetterAsDecimalReferenceWithoutSemicolon", "&#106avascript:x", true},
        SchemeCase{"TabAsReference", "java&Tab;script:x", true},
        SchemeCase{"ReferenceInsideAReference", "&amp;#x6A;avascript:x", true},
        SchemeCase{"NestedDeeperThanAnyRealUrl", "&amp;amp;amp;amp;amp;amp;amp;amp;amp;", true},
        SchemeCase{"Https", "https://a.example/?u=javascript:x", false},
        SchemeCase{"FileUri", "file:///home/user/data:x", false},
        SchemeCase{"SchemeThatOnlyStartsAlike", "datax:y", false},
        SchemeCase{"PercentEscapedLetterIsNoScheme", "%6Aavascript:x", false},
        SchemeCase{"EscapedControlBeforeItIsNoScheme", "%01javascript:x", false},
        SchemeCase{"Empty", "", false}),
    [](const testing::TestParamInfo<SchemeCase>& info) { return info.param.name; });

}  // namespace
