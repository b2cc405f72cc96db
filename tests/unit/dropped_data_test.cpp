/*
 * Checks how the formats a drop carries are turned into local files and a link. The parsers for
 * Mozilla's URL format, for HTML fragments and for URI lists are tested one by one, then
 * ReadDroppedData, which chooses among the formats. Its cases here hold for every system; those
 * with file paths differ between POSIX and Windows and are instantiated in a file for each,
 * against the test bodies defined here.
 */
#include "links/dropped_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dropped_data_cases.h"

namespace {

using namespace std::string_literals;
using orlenta::Link;
using testing_support::DropCase;
using testing_support::LocalPathOfFileUriTest;
using testing_support::ReadDroppedDataTest;
using testing_support::Utf16;

struct MozUrlCase {
  const char* name;
  std::string data;
  // nullopt means that the data holds no link, which differs from a link whose title is empty.
  std::optional<Link> expected;
};

// googletest finds this by the argument's type and prints the name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const MozUrlCase& c, std::ostream* os) { *os << c.name; }

class LinkFromMozUrlTest : public testing::TestWithParam<MozUrlCase> {};

TEST_P(LinkFromMozUrlTest, GivesTheFirstUrlWithItsTitle) {
  EXPECT_EQ(orlenta::LinkFromMozUrl(GetParam().data), GetParam().expected);
}

// The data may be UTF-16 in either byte order, with or without a byte order mark, or UTF-8, and
// each has to give the same link. Lines go in pairs, address then title, and only the first pair
// counts. The title is trimmed and its tab becomes a blank, so "  A\tB  " gives "A B". An empty
// first line means no link, even with a title below it. The "s" suffix in EndedByNul keeps both
// NULs, which a plain literal would lose.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkFromMozUrlTest,
    testing::Values(
        MozUrlCase{"Utf16AsFirefoxSendsIt", Utf16(u"https://例え.jp/\n東京の天気"),
                   Link{"https://例え.jp/", "東京の天気"}},
        MozUrlCase{"Utf16WithByteOrderMark", Utf16(u"\uFEFFhttps://a.example/\nA"),
                   Link{"https://a.example/", "A"}},
        MozUrlCase{"Utf16BigEndianWithByteOrderMark", Utf16(u"\uFEFFhttps://a.example/\nA", true),
                   Link{"https://a.example/", "A"}},
        MozUrlCase{"Utf16BigEndianWithout", Utf16(u"https://a.example/\nA", true),
                   Link{"https://a.example/", "A"}},
        MozUrlCase{"EndedByNul", Utf16(u"https://a.example/\nA") + "\0\0"s,
                   Link{"https://a.example/", "A"}},
        MozUrlCase{"Utf8", "https://a.example/\n見出し", Link{"https://a.example/", "見出し"}},
        MozUrlCase{"WithoutTitle", Utf16(u"https://a.example/"), Link{"https://a.example/", ""}},
        MozUrlCase{"CrLfLines", Utf16(u"https://a.example/\r\nA\r\n"),
                   Link{"https://a.example/", "A"}},
        MozUrlCase{"FirstOfSeveral", Utf16(u"https://a.example/\nA\nhttps://b.example/\nB"),
                   Link{"https://a.example/", "A"}},
        MozUrlCase{"TitleOnOneLine", Utf16(u"https://a.example/\n  A\tB  "),
                   Link{"https://a.example/", "A B"}},
        MozUrlCase{"Empty", "", std::nullopt},
        MozUrlCase{"OnlyATitle", Utf16(u"\nA"), std::nullopt}),
    [](const testing::TestParamInfo<MozUrlCase>& info) { return info.param.name; });

struct HtmlCase {
  const char* name;
  std::string data;
  std::optional<Link> expected;
};

void PrintTo(const HtmlCase& c, std::ostream* os) { *os << c.name; }

class LinkFromHtmlFragmentTest : public testing::TestWithParam<HtmlCase> {};

TEST_P(LinkFromHtmlFragmentTest, GivesTheFirstLinkAndItsText) {
  EXPECT_EQ(orlenta::LinkFromHtmlFragment(GetParam().data), GetParam().expected);
}

// The address is decoded fully, "&amp;" to "&", but the title stays HTML: "&amp;" is kept while
// "&#x1F600;" becomes the character's UTF-8 bytes. Tags inside the link are dropped and the blanks
// between them become one, so "Big", a line break and "news" give "Big news". A link that never
// ends takes the rest as its title, but one cut off inside its address is no link.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkFromHtmlFragmentTest,
    testing::Values(
        HtmlCase{"AsChromiumSendsIt",
                 "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                 "<a href=\"https://a.example/?x=1&amp;y=2\">Tom &amp; Jerry &#x1F600;</a>",
                 Link{"https://a.example/?x=1&y=2", "Tom &amp; Jerry \xF0\x9F\x98\x80"}},
        HtmlCase{"Utf16", Utf16(u"\uFEFF<a href='https://a.example/'>日本</a>"),
                 Link{"https://a.example/", "日本"}},
        HtmlCase{"TextOfNestedElements", "<A HREF=\"x\"><span>Big</span>\n <b>news</b></A> after",
                 Link{"x", "Big news"}},
        HtmlCase{"AnchorWithoutAddressSkipped", "<a name=\"n\">n</a><a href=\"x\">x</a>",
                 Link{"x", "x"}},
        HtmlCase{"FirstLinkOnly", "<a href=\"x\">1</a><a href=\"y\">2</a>", Link{"x", "1"}},
        HtmlCase{"UnendedLinkTakesTheRest", "<a href=\"x\">title", Link{"x", "title"}},
        HtmlCase{"ImageLinkHasNoTitle", "<a href=\"x\"><img src=\"i.png\"></a>", Link{"x", ""}},
        HtmlCase{"NoLink", "<p>just <b>text</b></p>", std::nullopt},
        HtmlCase{"CutOffBeforeTheAddress", "<a href=\"x", std::nullopt}),
    [](const testing::TestParamInfo<HtmlCase>& info) { return info.param.name; });

TEST(UrisFromUriList, TakesEveryUriAndLeavesOutComments) {
  // One list holds the edge cases together: a "#" line, an empty line, blanks around a URI and a
  // last line without its line end. Three URIs are left, in their order.
  EXPECT_EQ(orlenta::UrisFromUriList("# from a file manager\r\nfile:///a\r\n\r\n"
                                     "  https://b.example/  \r\nfile:///c"),
            (std::vector<std::string>{"file:///a", "https://b.example/", "file:///c"}));
  EXPECT_TRUE(orlenta::UrisFromUriList("").empty());
}

// No cases are listed in this file, as what counts as a local path depends on the system.
TEST_P(LocalPathOfFileUriTest, GivesThePathOfALocalFile) {
  EXPECT_EQ(orlenta::LocalPathOfFileUri(GetParam().uri), GetParam().expected);
}

TEST_P(ReadDroppedDataTest, FindsTheFilesAndTheLink) {
  // The link is checked apart from the files: a web address leaves the files empty, whereas a
  // "file:" URI may fill both.
  const orlenta::DroppedData dropped = orlenta::ReadDroppedData(GetParam().formats);
  EXPECT_EQ(dropped.files, GetParam().files);
  EXPECT_EQ(dropped.link, GetParam().link);
}

// The first case offers the same address in three formats, and the title shows that Mozilla's was
// used. A URI list has no titles, so an HTML fragment that comes with it supplies one. HTML with
// no address format beside it is a selection of text, and plain text alone is no link even when it
// reads like one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDroppedDataTest,
    testing::Values(DropCase{"LinkFromFirefox",
                             {{"text/x-moz-url", Utf16(u"https://a.example/\nA")},
                              {"text/uri-list", "https://a.example/"},
                              {"text/plain", "https://a.example/"}},
                             {},
                             Link{"https://a.example/", "A"}},
                    DropCase{"LinkWithOnlyAnHtmlFragmentForItsTitle",
                             {{"text/uri-list", "https://a.example/"},
                              {"text/html", "<a href=\"https://a.example/\">A</a>"}},
                             {},
                             Link{"https://a.example/", "A"}},
                    DropCase{"MimeTypesInAnyCase",
                             {{"Text/X-Moz-Url", Utf16(u"https://a.example/\nA")}},
                             {},
                             Link{"https://a.example/", "A"}},
                    DropCase{"OnlyAUriList",
                             {{"text/uri-list", "https://a.example/\r\nhttps://b.example/\r\n"}},
                             {},
                             Link{"https://a.example/", ""}},
                    DropCase{
                        "PlainTextOnly", {{"text/plain", "https://a.example/"}}, {}, std::nullopt},
                    DropCase{"SelectionHoldingLinksIsText",
                             {{"text/html", "<p>See <a href=\"https://a.example/\">A</a></p>"},
                              {"text/plain", "See A"}},
                             {},
                             std::nullopt}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

}  // namespace
