/*
 * Checks how MakeLink turns a URL and a title from outside into text that can stand in HTML. The
 * two are treated differently: special characters become character references in the title and
 * percent escapes in the URL. One table of cases covers both.
 */
#include "links/link.h"

#include <gtest/gtest.h>

#include <string>

#include "support/link_printer.h"

namespace {

using namespace std::string_literals;
using orlenta::Link;

struct MakeLinkCase {
  const char* name;
  std::string url;
  std::string title;
  Link expected;
};

void PrintTo(const MakeLinkCase& c, std::ostream* os) { *os << c.name; }

class MakeLinkTest : public testing::TestWithParam<MakeLinkCase> {};

TEST_P(MakeLinkTest, TakesWhatComesFromOutsideAsText) {
  EXPECT_EQ(orlenta::MakeLink(GetParam().url, GetParam().title), GetParam().expected);
}

// An "&" in a title is escaped even where it starts a reference, so "&amp;" shows as typed. A run
// of blanks, line ends and controls in a title shrinks to one blank. In a URL, existing percent
// escapes and "&" stay, or they would be escaped twice. Its ends are trimmed first, since a
// leading blank would otherwise turn into %20; the line end and tab inside are dropped, while an
// inner \x01 becomes %01.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeLinkTest,
    testing::Values(MakeLinkCase{"TitleWithEachSpecialCharacter",
                                 "https://a.example/",
                                 "Tom & Jerry <b>\"太字\"</b> 'n'",
                                 {"https://a.example/",
                                  "Tom &amp; Jerry &lt;b&gt;&quot;太字&quot;&lt;/b&gt; 'n'"}},
                    MakeLinkCase{"CommentOpenerInATitle",
                                 "https://a.example/",
                                 "<!--",
                                 {"https://a.example/", "&lt;!--"}},
                    MakeLinkCase{"ReferencesInATitleShownAsWritten",
                                 "https://a.example/",
                                 "&amp; &#60;",
                                 {"https://a.example/", "&amp;amp; &amp;#60;"}},
                    MakeLinkCase{"TitleOnOneLineWithoutControls",
                                 "https://a.example/",
                                 "  A\r\n\tB\x01 C  ",
                                 {"https://a.example/", "A B C"}},
                    MakeLinkCase{"UrlWithEachCharacterToEscape",
                                 "https://a.example/\"<>` x\x01y"s,
                                 "",
                                 {"https://a.example/%22%3C%3E%60%20x%01y", ""}},
                    MakeLinkCase{"UrlTrimmedBeforeItIsEscaped",
                                 " \x01https://a.example/\n\tpath \r\n",
                                 "",
                                 {"https://a.example/path", ""}},
                    MakeLinkCase{"UrlAlreadyEscapedLeftAlone",
                                 "https://a.example/%22?a=1&b=%3C",
                                 "",
                                 {"https://a.example/%22?a=1&b=%3C", ""}}),
    [](const testing::TestParamInfo<MakeLinkCase>& info) { return info.param.name; });

}  // namespace
