#include "links/bookmarks_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/link_printer.h"

namespace {

using namespace std::string_literals;
using orlenta::Link;
using Links = std::vector<Link>;

constexpr char kDoctype[] = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n";

// What a browser of the Firefox family exports: the toolbar folder, smart
// "place:" entries, a bookmarklet, a separator, a description, icons.
constexpr char kFirefoxExport[] = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This is an automatically generated file.
     It will be read and overwritten.
     DO NOT EDIT! -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<meta http-equiv="Content-Security-Policy"
      content="default-src 'self'; script-src 'none'; img-src data: *; object-src 'none'"></meta>
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks Menu</H1>

<DL><p>
    <DT><H3 ADD_DATE="1700000000" LAST_MODIFIED="1700000100" PERSONAL_TOOLBAR_FOLDER="true">Bookmarks Toolbar</H3>
    <DL><p>
        <DT><A HREF="https://www.example.org/" ADD_DATE="1700000000" LAST_MODIFIED="1700000000" ICON_URI="https://www.example.org/favicon.ico" ICON="data:image/png;base64,iVBORw0KGgo=">Example &amp; Co</A>
        <DT><A HREF="place:sort=8&amp;maxResults=10" ADD_DATE="1700000000">Most Visited</A>
    </DL><p>
    <DT><A HREF="javascript:void(document.title='&lt;x&gt;')" ADD_DATE="1700000000">Bookmarklet</A>
    <HR>
    <DT><H3 ADD_DATE="1700000000">日本語のフォルダ</H3>
    <DL><p>
        <DT><A HREF="https://例え.jp/?q=1&amp;r=2" SHORTCUTURL="ex" TAGS="a,b">東京 &lt;新宿&gt; &quot;駅&quot;</A>
<DD>A description &amp; more
    </DL><p>
</DL>
)html";

// What a browser of the Chromium family exports.
constexpr char kChromiumExport[] = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This is an automatically generated file.
     It will be read and overwritten.
     DO NOT EDIT! -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks</H1>
<DL><p>
    <DT><H3 ADD_DATE="13350000000000000" LAST_MODIFIED="0" PERSONAL_TOOLBAR_FOLDER="true">Bookmarks bar</H3>
    <DL><p>
        <DT><A HREF="https://news.example.com/" ADD_DATE="13350000000000000" ICON="data:image/png;base64,AAAA">News &#39;n&#39; Views</A>
    </DL><p>
    <DT><H3 ADD_DATE="13350000000000000" LAST_MODIFIED="0">Other bookmarks</H3>
    <DL><p>
        <DT><A HREF="https://www.example.net/a?b=c&amp;d=e" ADD_DATE="13350000000000000">A long
            title</A>
    </DL><p>
</DL><p>
)html";

struct ReadCase {
  const char* name;
  std::string text;
  std::optional<Links> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

std::string Bookmarks(const std::string& entries) {
  return std::string(kDoctype) + "<DL><p>\n" + entries + "</DL><p>\n";
}

class ReadBookmarksFileTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadBookmarksFileTest, GivesThePagesInTheFilesOrder) {
  const std::optional<orlenta::Bookmarks> read = orlenta::ReadBookmarksFile(GetParam().text);
  EXPECT_EQ(read ? std::optional(read->links) : std::nullopt, GetParam().expected);
  if (read) {
    EXPECT_EQ(read->beyond, 0);
  }
}

struct KeepCase {
  const char* name;
  std::size_t keep;
  Links kept;
  int beyond;
};

class KeepTest : public testing::TestWithParam<KeepCase> {};

// Script links and anchors are no bookmarks, kept or counted.
TEST_P(KeepTest, KeepsTheFirstPagesAndCountsTheRest) {
  const std::string text = Bookmarks(
      "<DT><A HREF=\"a\">1</A>\n<DT><A HREF=\"javascript:x()\">s</A>\n<DT><A NAME=\"n\">n</A>\n"
      "<DT><A HREF=\"b\">2</A>\n<DT><A HREF=\"c\">3</A>\n");

  const std::optional<orlenta::Bookmarks> read = orlenta::ReadBookmarksFile(text, GetParam().keep);

  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->links, GetParam().kept);
  EXPECT_EQ(read->beyond, GetParam().beyond);
}

INSTANTIATE_TEST_SUITE_P(Keeps, KeepTest,
                         testing::Values(KeepCase{"None", 0, Links{}, 3},
                                         KeepCase{"Some", 2, Links{{"a", "1"}, {"b", "2"}}, 1},
                                         KeepCase{"AllAndMore", 13,
                                                  Links{{"a", "1"}, {"b", "2"}, {"c", "3"}}, 0}),
                         window_test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBookmarksFileTest,
    testing::Values(
        ReadCase{"FirefoxExport", kFirefoxExport,
                 Links{{"https://www.example.org/", "Example &amp; Co",
                        "data:image/png;base64,iVBORw0KGgo="},
                       {"https://例え.jp/?q=1&r=2", "東京 &lt;新宿&gt; &quot;駅&quot;"}}},
        ReadCase{
            "ChromiumExport", kChromiumExport,
            Links{{"https://news.example.com/", "News 'n' Views", "data:image/png;base64,AAAA"},
                  {"https://www.example.net/a?b=c&d=e", "A long title"}}},
        ReadCase{"NoBookmarks", Bookmarks(""), Links{}},
        ReadCase{"NestedFoldersInOrder",
                 Bookmarks("<DT><A HREF=\"a\">1</A>\n<DT><H3>F</H3>\n<DL><p>\n"
                           "<DT><H3>G</H3>\n<DL><p><DT><A HREF=\"b\">2</A></DL><p>\n"
                           "<DT><A HREF=\"c\">3</A>\n</DL><p>\n<DT><A HREF=\"d\">4</A>\n"),
                 Links{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        ReadCase{"SchemesSkippedInAnyCase",
                 Bookmarks("<DT><A HREF=\"PLACE:x\">p</A><DT><A HREF=\" JavaScript:x\">j</A>"
                           "<DT><A HREF=\"placebo:x\">kept</A>"),
                 Links{{"placebo:x", "kept"}}},
        ReadCase{"ScriptUrlsSkippedHoweverSpelled",
                 Bookmarks("<DT><A HREF=\"javascript&amp;colon;alert(1)\">1</A>"
                           "<DT><A HREF=\"&amp;#x6A;avascript:alert(2)\">2</A>"
                           "<DT><A HREF=\"java&amp;Tab;script:alert(3)\">3</A>"
                           "<DT><A HREF=\"&#1;VBScript:x\">4</A>"
                           "<DT><A HREF=\"data:text/html,&lt;script&gt;\">5</A>"
                           "<DT><A HREF=\"https://a.example/?javascript:x\">kept</A>"),
                 Links{{"https://a.example/?javascript:x", "kept"}}},
        ReadCase{"MarkupInTitlesStaysText",
                 Bookmarks("<DT><A HREF=\"a\">&lt;img src=x onerror=&quot;alert(1)&quot;&gt;</A>"
                           "<DT><A HREF=\"b\">&lt;!--</A>"
                           "<DT><A HREF=\"c\">&amp;lt;b&amp;gt; &amp;amp;</A>"),
                 Links{{"a", "&lt;img src=x onerror=&quot;alert(1)&quot;&gt;"},
                       {"b", "&lt;!--"},
                       {"c", "&amp;lt;b&amp;gt; &amp;amp;"}}},
        ReadCase{"AddressesCannotLeaveTheirAttribute",
                 Bookmarks("<DT><A HREF=\"https://a.example/&quot; onmouseover=&quot;x\">a</A>"
                           "<DT><A HREF=\"https://b.example/&lt;&gt;`\">b</A>"
                           "<DT><A HREF=\"https://e.org/a\0b\">c</A>"s),
                 Links{{"https://a.example/%22%20onmouseover=%22x", "a"},
                       {"https://b.example/%3C%3E%60", "b"},
                       {"https://e.org/a%00b", "c"}}},
        ReadCase{"AnchorsAndEmptyAddressesSkipped",
                 Bookmarks("<DT><A NAME=\"top\">anchor</A><DT><A HREF=\"\">none</A>"
                           "<DT><A HREF=\"  \">blank</A><DT><A HREF=\"x\">x</A>"),
                 Links{{"x", "x"}}},
        ReadCase{"EmptyTitleKeptEmpty", Bookmarks("<DT><A HREF=\"x\"></A>"), Links{{"x", ""}}},
        ReadCase{"TagsInsideATitleLeaveTheirText",
                 Bookmarks("<DT><A HREF=\"x\">a <B>bold</B> word</A>"),
                 Links{{"x", "a bold word"}}},
        ReadCase{"AnAInsideAnotherEndsIt",
                 Bookmarks("<DT><A HREF=\"x\">first<DT><A HREF=\"y\">second</A>"),
                 Links{{"x", "first"}, {"y", "second"}}},
        ReadCase{"LineBreaksAndTabsLeaveTheAddress",
                 Bookmarks("<DT><A HREF=\"https://a.example/\n\tpath\">t</A>"),
                 Links{{"https://a.example/path", "t"}}},
        ReadCase{"EncodedLineBreaksLeaveTitleAndAddress",
                 Bookmarks("<DT><A HREF=\"x&#10;y\">a&#13;&#10;b&#1;c</A>"), Links{{"xy", "a bc"}}},
        ReadCase{"UnquotedAndSingleQuotedAddresses",
                 Bookmarks("<DT><a href=https://u.example/>u</a><DT><a href='s'>s</a>"),
                 Links{{"https://u.example/", "u"}, {"s", "s"}}},
        ReadCase{"GreaterThanInsideAQuotedIcon",
                 Bookmarks("<DT><A ICON=\"data:x>y\" HREF=\"x\">x</A>"),
                 Links{{"x", "x", "data:x>y"}}},
        // The reader keeps an icon as found; the window judges it.
        ReadCase{"IconReferencesDecodedAndMarkupKeptAsFound",
                 Bookmarks("<DT><A HREF=\"x\" ICON=\"&quot;&gt;&lt;script&gt;\">x</A>"),
                 Links{{"x", "x", "\"><script>"}}},
        ReadCase{"DoctypeInAnyCaseAfterAByteOrderMarkAndBlanks",
                 "\xEF\xBB\xBF \r\n<!doctype  netscape-bookmark-file-1 >\n<DL><A HREF=\"x\">t</A>",
                 Links{{"x", "t"}}},
        ReadCase{"NonUtf8BytesPassThrough", Bookmarks("<DT><A HREF=\"x\">\x93\xFA\x96\x7B</A>"),
                 Links{{"x", "\x93\xFA\x96\x7B"}}},
        ReadCase{"AnHtmlPageIsNone",
                 "<!DOCTYPE html>\n<html><body><a href=\"x\">x</a></body></html>", std::nullopt},
        ReadCase{"ALinkListWithoutTheDoctypeIsNone", "<DL><p><DT><A HREF=\"x\">x</A></DL>",
                 std::nullopt},
        ReadCase{"DoctypeLaterInTheFileIsNone", std::string("<p>\n") + kDoctype, std::nullopt},
        ReadCase{"EmptyFileIsNone", "", std::nullopt},
        ReadCase{"PlainTextIsNone", "https://www.example.org/\n", std::nullopt},
        ReadCase{"CutOffInsideATagIsNone", std::string(kDoctype) + "<DL><DT><A HREF=\"x",
                 std::nullopt},
        ReadCase{"CutOffInsideALinkIsNone", std::string(kDoctype) + "<DL><DT><A HREF=\"x\">ti",
                 std::nullopt},
        ReadCase{"UnendedCommentIsNone", std::string(kDoctype) + "<!-- x <DL>", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

struct TitleCutCase {
  const char* name;
  std::string raw_title;
  std::string title;
};

void PrintTo(const TitleCutCase& c, std::ostream* os) { *os << c.name; }

class TitleCutTest : public testing::TestWithParam<TitleCutCase> {};

constexpr std::size_t kTitleLimit = 64 * 1024;

std::string Letters(std::size_t count, char letter = 'a') { return std::string(count, letter); }

// However long a title, no more than the limit is taken, with whole
// characters and references; the bookmarks after it are read as usual.
TEST_P(TitleCutTest, TakesNoMoreThanTheLimitOfATitle) {
  const std::string text =
      Bookmarks("<DT><A HREF=\"a\">" + GetParam().raw_title + "</A>\n<DT><A HREF=\"b\">next</A>\n");
  const std::optional<orlenta::Bookmarks> read = orlenta::ReadBookmarksFile(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->links, (Links{{"a", GetParam().title}, {"b", "next"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, TitleCutTest,
    testing::Values(TitleCutCase{"AtTheLimitWhole", Letters(kTitleLimit - 4) + "AT&T",
                                 Letters(kTitleLimit - 4) + "AT&amp;T"},
                    TitleCutCase{"BeyondTheLimitCut", Letters(kTitleLimit) + "tail",
                                 Letters(kTitleLimit)},
                    TitleCutCase{"AMegabyteCut", Letters(1 << 20), Letters(kTitleLimit)},
                    TitleCutCase{"NoHalfCharacter", Letters(kTitleLimit - 1) + "東京",
                                 Letters(kTitleLimit - 1)},
                    TitleCutCase{"NoHalfReference", Letters(kTitleLimit - 3) + "&amp;x",
                                 Letters(kTitleLimit - 3)},
                    TitleCutCase{"AWholeReferenceKept", Letters(kTitleLimit - 5) + "&amp;&amp;",
                                 Letters(kTitleLimit - 5) + "&amp;"},
                    TitleCutCase{"TextAcrossTagsCountsTogether",
                                 Letters(40000) + "<B>" + Letters(40000, 'b') + "</B>",
                                 Letters(40000) + Letters(kTitleLimit - 40000, 'b')}),
    window_test::CaseName());

// Firefox writes the toolbar folder after the whole menu; Chromium first.
constexpr char kFirefoxToolbarLast[] = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<H1>Bookmarks Menu</H1>
<DL><p>
    <DT><A HREF="https://menu1.example/">menu 1</A>
    <DT><H3>Menu folder</H3>
    <DL><p>
        <DT><A HREF="https://menu2.example/">menu 2</A>
    </DL><p>
    <DT><H3 PERSONAL_TOOLBAR_FOLDER="true">Bookmarks Toolbar</H3>
    <DL><p>
        <DT><A HREF="https://bar1.example/">bar 1</A>
        <DT><A HREF="place:sort=8">Most Visited</A>
        <DT><H3>Inside the toolbar</H3>
        <DL><p>
            <DT><A HREF="https://bar2.example/">bar 2</A>
        </DL><p>
        <DT><A HREF="https://bar3.example/">bar 3</A>
    </DL><p>
    <DT><H3 UNFILED_BOOKMARKS_FOLDER="true">Other Bookmarks</H3>
    <DL><p>
        <DT><A HREF="https://other.example/">other</A>
    </DL><p>
</DL>
)html";

constexpr char kChromiumToolbarFirst[] = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<DL><p>
    <DT><H3 personal_toolbar_folder="TRUE">Bookmarks bar</H3>
    <DL><p>
        <DT><A HREF="https://bar1.example/">bar 1</A>
    </DL><p>
    <DT><H3>Other bookmarks</H3>
    <DL><p>
        <DT><A HREF="https://other.example/">other</A>
    </DL><p>
    <DT><H3 PERSONAL_TOOLBAR_FOLDER="false">Not a toolbar</H3>
    <DL><p>
        <DT><A HREF="https://false.example/">false</A>
    </DL><p>
</DL>
)html";

struct ToolbarCase {
  const char* name;
  std::string text;
  std::size_t keep;
  Links links;
  int toolbar;
  int beyond;
};

class ToolbarTest : public testing::TestWithParam<ToolbarCase> {};

TEST_P(ToolbarTest, GivesTheToolbarsPagesFirstThenTheOthersEachInTheFilesOrder) {
  const ToolbarCase& c = GetParam();
  const std::optional<orlenta::Bookmarks> read = orlenta::ReadBookmarksFile(c.text, c.keep);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->links, c.links);
  EXPECT_EQ(read->toolbar, c.toolbar);
  EXPECT_EQ(read->beyond, c.beyond);
}

constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Toolbars, ToolbarTest,
    testing::Values(ToolbarCase{"FirefoxToolbarLast", kFirefoxToolbarLast, kAll,
                                Links{{"https://bar1.example/", "bar 1"},
                                      {"https://bar2.example/", "bar 2"},
                                      {"https://bar3.example/", "bar 3"},
                                      {"https://menu1.example/", "menu 1"},
                                      {"https://menu2.example/", "menu 2"},
                                      {"https://other.example/", "other"}},
                                3, 0},
                    ToolbarCase{"ChromiumToolbarFirst", kChromiumToolbarFirst, kAll,
                                Links{{"https://bar1.example/", "bar 1"},
                                      {"https://other.example/", "other"},
                                      {"https://false.example/", "false"}},
                                1, 0},
                    // Each kind keeps its first ones, so that the toolbar's are never
                    // crowded out by a long menu before them.
                    ToolbarCase{"KeepsTheFirstOfEach", kFirefoxToolbarLast, 2,
                                Links{{"https://bar1.example/", "bar 1"},
                                      {"https://bar2.example/", "bar 2"},
                                      {"https://menu1.example/", "menu 1"},
                                      {"https://menu2.example/", "menu 2"}},
                                2, 2},
                    ToolbarCase{"NoToolbarFolder", Bookmarks("<DT><A HREF=\"a\">a</A>"), kAll,
                                Links{{"a", "a"}}, 0, 0},
                    // A stray end of a list before any start leaves the reading as it was.
                    ToolbarCase{
                        "UnbalancedListEnds",
                        Bookmarks("</DL></DL><DT><H3 PERSONAL_TOOLBAR_FOLDER=\"true\">t</H3>"
                                  "<DL><DT><A HREF=\"t\">t</A></DL><DT><A HREF=\"o\">o</A>"),
                        kAll, Links{{"t", "t"}, {"o", "o"}}, 1, 0}),
    window_test::CaseName());

TEST(StartsAsBookmarksFile, NeedsTheWholeDoctypeInTheHead) {
  EXPECT_TRUE(orlenta::StartsAsBookmarksFile(kDoctype));
  EXPECT_FALSE(orlenta::StartsAsBookmarksFile("<!DOCTYPE NETSCAPE-Bookmark-file-1"));
  EXPECT_FALSE(orlenta::StartsAsBookmarksFile("<!DOCTYPE NETSCAPE-Bookmark-file-10>"));
  EXPECT_FALSE(orlenta::StartsAsBookmarksFile("x<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
}

}  // namespace
