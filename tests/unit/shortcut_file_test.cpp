/*
 * Checks how the text of a shortcut file becomes a link, and which file names count as shortcuts.
 * Each case hands a path and literal contents to the parser, so the tests create no file on disk.
 * The path still matters: its ending picks the format, and for an Internet shortcut its base name
 * supplies the title. Cases with no expected link cover input that must be refused.
 */
#include "links/shortcut_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/link_printer.h"

namespace {

using orlenta::Link;

struct ShortcutCase {
  const char* name;
  // The ending decides how contents are read: the OtherFile case holds well-formed Internet
  // shortcut text, yet its .html ending yields no link.
  const char* path;
  std::string contents;
  // Empty when the file yields no link at all, which is not the same as a link with an empty
  // title.
  std::optional<Link> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of dumping
// the bytes of the struct.
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class ReadShortcutFileTest : public testing::TestWithParam<ShortcutCase> {};

TEST_P(ReadShortcutFileTest, GivesTheLinkItHolds) {
  EXPECT_EQ(orlenta::ReadShortcutFile(GetParam().path, GetParam().contents), GetParam().expected);
}

// A localized Name[en] does not replace the plain Name, but URL[$e] does count as URL. Backslash
// escapes in a desktop entry are decoded, so a doubled backslash at the end of the name comes out
// as one. A missing Name leaves the title empty, while a missing or empty URL gives no link. In an
// Internet shortcut the group and key match in any case, a leading UTF-8 byte order mark is
// skipped and quotes around the address are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadShortcutFileTest,
    testing::Values(
        ShortcutCase{"DesktopLink", "/d/news.desktop",
                     "[Desktop Entry]\nType=Link\nName=ニュース\nName[en]=News\n"
                     "URL=https://news.example/\nIcon=text-html\n",
                     Link{"https://news.example/", "ニュース"}},
        ShortcutCase{"DesktopLinkAsKdeWritesIt", "/d/a.DESKTOP",
                     "[Desktop Entry]\r\nIcon=text-html\r\nName=A\r\nType=Link\r\n"
                     "URL[$e]=https://a.example/\r\n",
                     Link{"https://a.example/", "A"}},
        ShortcutCase{"DesktopEscapesAndBlanksAroundEquals", "/d/a.desktop",
                     "# comment\n[Desktop Entry]\nType = Link\nName = Tab\\tand\\sspace\\\\\n"
                     "URL = https://a.example/\n",
                     Link{"https://a.example/", "Tab and space\\"}},
        ShortcutCase{"DesktopKeysOfOtherGroupsIgnored", "/d/a.desktop",
                     "[Desktop Action x]\nURL=https://wrong.example/\nName=Wrong\n"
                     "[Desktop Entry]\nType=Link\nURL=https://a.example/\n",
                     Link{"https://a.example/", ""}},
        ShortcutCase{"DesktopApplicationIsNoLink", "/d/a.desktop",
                     "[Desktop Entry]\nType=Application\nExec=a\nURL=https://a.example/\n",
                     std::nullopt},
        ShortcutCase{"DesktopLinkWithoutAddress", "/d/a.desktop",
                     "[Desktop Entry]\nType=Link\nName=A\nURL=\n", std::nullopt},
        ShortcutCase{"InternetShortcutTitledByItsFileName", "/d/例えのサイト.url",
                     "[InternetShortcut]\r\nURL=https://例え.jp/\r\nIconIndex=0\r\n",
                     Link{"https://例え.jp/", "例えのサイト"}},
        ShortcutCase{"InternetShortcutReadAsWindowsDoes", "/d/A.URL",
                     "\xEF\xBB\xBF[DEFAULT]\nBASEURL=https://wrong.example/\n"
                     "[internetshortcut]\nurl = \"https://a.example/\"\n",
                     Link{"https://a.example/", "A"}},
        ShortcutCase{"InternetShortcutWithoutAddress", "/d/a.url", "[InternetShortcut]\n",
                     std::nullopt},
        ShortcutCase{"OtherFile", "/d/a.html", "[InternetShortcut]\nURL=https://a.example/\n",
                     std::nullopt}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return info.param.name; });

// The dot is part of the ending: /d/url fails for want of it, and in /d/a.url.html the .url is not
// at the end.
TEST(IsShortcutFileName, ByTheEndOfTheNameInAnyCase) {
  EXPECT_TRUE(orlenta::IsShortcutFileName("/d/a.desktop"));
  EXPECT_TRUE(orlenta::IsShortcutFileName("/d/a.Url"));
  EXPECT_FALSE(orlenta::IsShortcutFileName("/d/a.url.html"));
  EXPECT_FALSE(orlenta::IsShortcutFileName("/d/url"));
}

}  // namespace
