#include "links/dropped_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/link_printer.h"

namespace {

using namespace std::string_literals;
using orlenta::Link;
using platform::DropFormat;

std::string Utf16(std::u16string_view text, bool big_endian = false) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

struct MozUrlCase {
  const char* name;
  std::string data;
  std::optional<Link> expected;
};

void PrintTo(const MozUrlCase& c, std::ostream* os) { *os << c.name; }

class LinkFromMozUrlTest : public testing::TestWithParam<MozUrlCase> {};

TEST_P(LinkFromMozUrlTest, GivesTheFirstUrlWithItsTitle) {
  EXPECT_EQ(orlenta::LinkFromMozUrl(GetParam().data), GetParam().expected);
}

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

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkFromHtmlFragmentTest,
    testing::Values(
        HtmlCase{"AsChromiumSendsIt",
                 "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                 "<a href=\"https://a.example/?x=1&amp;y=2\">Tom &amp; Jerry &#x1F600;</a>",
                 Link{"https://a.example/?x=1&y=2", "Tom & Jerry \xF0\x9F\x98\x80"}},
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
  EXPECT_EQ(orlenta::UrisFromUriList("# from a file manager\r\nfile:///a\r\n\r\n"
                                     "  https://b.example/  \r\nfile:///c"),
            (std::vector<std::string>{"file:///a", "https://b.example/", "file:///c"}));
  EXPECT_TRUE(orlenta::UrisFromUriList("").empty());
}

struct FileUriCase {
  const char* name;
  const char* uri;
  std::optional<std::string> expected;
};

void PrintTo(const FileUriCase& c, std::ostream* os) { *os << c.name; }

class LocalPathOfFileUriTest : public testing::TestWithParam<FileUriCase> {};

TEST_P(LocalPathOfFileUriTest, GivesThePathOfALocalFile) {
  EXPECT_EQ(orlenta::LocalPathOfFileUri(GetParam().uri), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalPathOfFileUriTest,
    testing::Values(FileUriCase{"EmptyHost", "file:///home/u/bookmarks.html",
                                "/home/u/bookmarks.html"},
                    FileUriCase{"Localhost", "FILE://LocalHost/tmp/a", "/tmp/a"},
                    FileUriCase{"NoAuthority", "file:/tmp/a", "/tmp/a"},
                    FileUriCase{"PercentEscapesDecoded",
                                "file:///home/u/%E3%83%96%E3%83%83%E3%82%AF%20mark%zz%2",
                                "/home/u/ブック mark%zz%2"},
                    FileUriCase{"QueryAndFragmentLeftOut", "file:///tmp/a%23b?x#y", "/tmp/a#b"},
                    FileUriCase{"OtherHost", "file://server/share/a", std::nullopt},
                    FileUriCase{"RelativePath", "file:a", std::nullopt},
                    FileUriCase{"NulByteRefused", "file:///tmp/a%00.html", std::nullopt},
                    FileUriCase{"OtherScheme", "https://a.example/a", std::nullopt}),
    [](const testing::TestParamInfo<FileUriCase>& info) { return info.param.name; });

struct DropCase {
  const char* name;
  std::vector<DropFormat> formats;
  std::vector<std::string> files;
  std::optional<Link> link;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class ReadDroppedDataTest : public testing::TestWithParam<DropCase> {};

TEST_P(ReadDroppedDataTest, FindsTheFilesAndTheLink) {
  const orlenta::DroppedData dropped = orlenta::ReadDroppedData(GetParam().formats);
  EXPECT_EQ(dropped.files, GetParam().files);
  EXPECT_EQ(dropped.link, GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDroppedDataTest,
    testing::Values(
        DropCase{"LinkFromFirefox",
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
        DropCase{"FilesFromAFileManager",
                 {{"text/uri-list", "file:///home/u/a.html\r\nfile:///home/u/b%20c.url\r\n"}},
                 {"/home/u/a.html", "/home/u/b c.url"},
                 Link{"file:///home/u/a.html", ""}},
        DropCase{"FilesFromAQtProgramAsMozUrl",
                 {{"text/x-moz-url", Utf16(u"file:///home/u/a.html\n")}},
                 {"/home/u/a.html"},
                 Link{"file:///home/u/a.html", ""}},
        DropCase{"PlainTextOnly", {{"text/plain", "https://a.example/"}}, {}, std::nullopt}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

}  // namespace
