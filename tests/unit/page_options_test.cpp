// The page's options beyond the design: links in a new tab and the links'
// icons. Off, the page is the design's page byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk_page_fixture.h"
#include "page/link_icon_source.h"
#include "settings/link_icons.h"
#include "support/case_name.h"

namespace {

using orlenta::PageOptions;
using orlenta::SettingsRecord;
using testing_support::DeskPageTest;
using testing_support::ExampleRecord;

constexpr char kPng[] =
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAE"
    "hQGAhKmMIQAAAABJRU5ErkJggg==";

// A record whose slots are all filled, each with an icon of its own.
SettingsRecord FilledRecord() {
  SettingsRecord record = ExampleRecord();
  for (int i = 0; i < orlenta::kLinkSlotCount; ++i) {
    record.urls[i] = "https://site" + std::to_string(i) + ".example/";
    record.names[i] = "site " + std::to_string(i);
  }
  return record;
}

orlenta::LinkIcons EveryIcon() {
  orlenta::LinkIcons icons;
  icons.fill(kPng);
  return icons;
}

std::vector<std::string> LinkLines(const std::string& page) {
  std::vector<std::string> lines;
  for (std::size_t at = page.find("<A "); at != std::string::npos; at = page.find("<A ", at + 1)) {
    lines.push_back(page.substr(at, page.find("\r\n", at) - at));
  }
  return lines;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST_F(DeskPageTest, WithTheNewOptionsOffThePageIsTheDesignsPageWhateverTheIcons) {
  for (const bool style_sheet : {false, true}) {
    SettingsRecord design_record = FilledRecord();
    const std::string design_page = Generate(design_record, style_sheet);
    SettingsRecord record = FilledRecord();
    EXPECT_EQ(GenerateWith(record, {.style_sheet = style_sheet, .icons = EveryIcon()}),
              design_page);
  }
}

TEST_F(DeskPageTest, NewTabPutsBlankInPlaceOfSelfOnEveryLinkAndChangesNothingElse) {
  SettingsRecord design_record = FilledRecord();
  const std::string design_page = Generate(design_record, true);
  SettingsRecord record = FilledRecord();
  const std::string page = GenerateWith(record, {.style_sheet = true, .new_tab = true});

  EXPECT_EQ(page, Replaced(design_page, R"(TARGET="_self")", R"(TARGET="_blank")"));
  EXPECT_EQ(page.find("_self"), std::string::npos);
}

struct IconCase {
  const char* name;
  std::string url;
  std::string own_icon;
  // The link's line as the page writes it.
  std::string line;
};

class LinkIconTest : public DeskPageTest, public testing::WithParamInterface<IconCase> {};

TEST_P(LinkIconTest, WritesTheIconBeforeTheLinkText) {
  SettingsRecord record = ExampleRecord();
  record.urls[0] = GetParam().url;
  record.names[0] = "name";
  orlenta::LinkIcons icons;
  icons[0] = GetParam().own_icon;
  const std::string page = GenerateWith(record, {.favicons = true, .icons = icons});
  EXPECT_EQ(LinkLines(page).front(), GetParam().line);
}

std::string Line(const std::string& href, const std::string& source) {
  const std::string image = source.empty()
                                ? ""
                                : R"(<IMG SRC=")" + source +
                                      R"(" WIDTH="16" HEIGHT="16" ALT="" )"
                                      R"(STYLE="border:0;margin-right:4px;vertical-align:middle">)";
  return R"(<A HREF=")" + href + R"(" TARGET="_self">)" + image + "name</A><BR><BR>";
}

const std::string kEvilIcon = R"(data:image/png;base64,AAAA"><script>alert(1)</script>)";

INSTANTIATE_TEST_SUITE_P(
    Icons, LinkIconTest,
    testing::Values(
        IconCase{"OwnIconShowsOffline", "https://a.example/page", kPng,
                 Line("https://a.example/page", kPng)},
        IconCase{"OwnIconForAnyScheme", "ftp://a.example/", kPng, Line("ftp://a.example/", kPng)},
        IconCase{"SiteIconFromSchemeHostAndPortOnly",
                 "https://user:secret@a.example:8443/path/x?q=1#top", "",
                 Line("https://user:secret@a.example:8443/path/x?q=1#top",
                      "https://a.example:8443/favicon.ico")},
        IconCase{"SiteIconOfAPlainHost", "http://a.example", "",
                 Line("http://a.example", "http://a.example/favicon.ico")},
        IconCase{"SchemeInAnyCase", "HTTPS://A.Example/", "",
                 Line("HTTPS://A.Example/", "https://A.Example/favicon.ico")},
        IconCase{"NoIconForAFile", R"(C:\memo.txt)", "", Line(R"(C:\memo.txt)", "")},
        IconCase{"NoIconForMail", "mailto:me@a.example", "", Line("mailto:me@a.example", "")},
        IconCase{"NoIconForAnEmptyHost", "http:///x", "", Line("http:///x", "")},
        IconCase{"NoIconForAnEmptySlot", "", "", Line("", "")},
        // What cannot be an image gives way to the site's icon.
        IconCase{"MarkupAfterAnIconRefused", "https://a.example/", kEvilIcon,
                 Line("https://a.example/", "https://a.example/favicon.ico")},
        IconCase{"ScriptIconRefused", "https://a.example/", "javascript:alert(1)",
                 Line("https://a.example/", "https://a.example/favicon.ico")},
        IconCase{"SvgIconRefused", "https://a.example/", "data:image/svg+xml;base64,PHN2Zz4=",
                 Line("https://a.example/", "https://a.example/favicon.ico")},
        // A typed URL is the user's HTML, but its host cannot leave the
        // image's attribute.
        IconCase{"QuotesInAHostEscaped", R"(http://a"onerror='x'/)", "",
                 Line(R"(http://a"onerror='x'/)", "http://a&quot;onerror=&#39;x&#39;/favicon.ico")},
        IconCase{"MarkupInAHostEscaped", "http://<b>&x/", "",
                 Line("http://<b>&x/", "http://&lt;b&gt;&amp;x/favicon.ico")}),
    window_test::CaseName());

struct UriCase {
  const char* name;
  std::string uri;
  bool is_icon;
};

class IsLinkIconTest : public testing::TestWithParam<UriCase> {};

TEST_P(IsLinkIconTest, TakesOnlyBase64BitmapDataUris) {
  EXPECT_EQ(orlenta::IsLinkIcon(GetParam().uri), GetParam().is_icon);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, IsLinkIconTest,
    testing::Values(UriCase{"Png", kPng, true},
                    UriCase{"EveryBitmapTypeInAnyCase",
                            "DATA:Image/X-Icon;BASE64,AAABAAEAEBAAAAEAIABoBAAAFgAAACgAAAAQ", true},
                    UriCase{"MicrosoftIcon", "data:image/vnd.microsoft.icon;base64,AAAB", true},
                    UriCase{"Empty", "", false}, UriCase{"NoData", "data:image/png;base64,", false},
                    UriCase{"NotBase64", "data:image/png,%89PNG", false},
                    UriCase{"Svg", "data:image/svg+xml;base64,PHN2Zz4=", false},
                    UriCase{"Html", "data:text/html;base64,PHNjcmlwdD4=", false},
                    UriCase{"Javascript", "javascript:alert(1)", false},
                    UriCase{"WebAddress", "https://a.example/favicon.ico", false},
                    UriCase{"QuoteInTheData", "data:image/png;base64,AA\"AA", false},
                    UriCase{"BlankInTheData", "data:image/png;base64,AA AA", false},
                    UriCase{"PaddingInside", "data:image/png;base64,AA==AA", false},
                    UriCase{"ParametersBeforeTheEncoding",
                            "data:image/png;charset=utf-8;base64,AAAA", false},
                    UriCase{"LongerThanTheSettingsFileGivesBack",
                            "data:image/png;base64," + std::string(4096, 'A'), false}),
    window_test::CaseName());

}  // namespace
