/*
 * Checks the bookmarks file written from the link slots of a settings record. A table of slots,
 * each with the line it must become, drives two tests: one compares the exported text byte for
 * byte, the other sends it through the program's own bookmarks reader. Further tests cover slot
 * order, an empty record and writing to disk. BookmarksExportText builds the text, and
 * ExportBookmarks must write the same text to a file.
 */
#include "links/bookmarks_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "links/bookmarks_file.h"
#include "os/file_exception.h"
#include "os/program_text.h"
#include "support/case_name.h"
#include "support/link_printer.h"
#include "support/temp_dir.h"

namespace {

using orlenta::LinkIcons;
using orlenta::SettingsRecord;

// The expected frame is spelled out here rather than taken from the program, so a change to the
// format has to be made in both places. The slot lines go between kHead and kTail.
constexpr char kHead[] =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
    "<TITLE>Bookmarks</TITLE>\n"
    "<H1>Bookmarks</H1>\n"
    "<DL><p>\n";
constexpr char kTail[] = "</DL><p>\n";

// A slot as the settings file holds it, in UTF-8 here and in the code page
// in the record, and the one line of the file it becomes.
struct SlotCase {
  const char* name;
  const char* url;
  const char* display_name;
  const char* icon;
  const char* line;
};

// GoogleTest prints a failing case with this; without it, it would show the bytes of the struct,
// which are only pointers.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

// Puts the case into slot index 4 and leaves the other slots empty, so the text holds at most one
// bookmark. URL and name are converted to the record's encoding first, as the record does not hold
// UTF-8; the icon goes in unchanged.
std::string ExportOfOneSlot(const SlotCase& c) {
  SettingsRecord record;
  LinkIcons icons;
  record.urls[4] = platform::ProgramUrlOf(c.url);
  record.names[4] = platform::ProgramHtmlOf(c.display_name);
  icons[4] = c.icon;
  return orlenta::BookmarksExportText(record, icons);
}

// The rules in short: markup is dropped from a name and runs of white space become one space; a
// name that shows no text gives way to the URL; characters that could end an attribute are
// escaped. An icon is written only as a data:image URL, in capitals too, so script, page and web
// addresses leave the ICON attribute out. One line needs the R"x( form because its text contains
// )" itself.
const SlotCase kSlotCases[] = {
    {"NameWithAReference", "https://a.example/", "Tom &amp; Jerry", "",
     R"(    <DT><A HREF="https://a.example/">Tom &amp; Jerry</A>)"},
    {"NameWithABareAmpersand", "https://a.example/", "R&D", "",
     R"(    <DT><A HREF="https://a.example/">R&amp;D</A>)"},
    {"JapaneseName", "https://a.example/", "日本語の名前", "",
     R"(    <DT><A HREF="https://a.example/">日本語の名前</A>)"},
    // Markup shows in a browser's bookmarks as markup, not as on the page.
    {"NameWithMarkup", "https://a.example/", "<B>太字</B>  の\t<I>名前</I>", "",
     R"(    <DT><A HREF="https://a.example/">太字 の 名前</A>)"},
    {"NameWithEscapedMarkup", "https://a.example/", "&lt;script&gt;", "",
     R"(    <DT><A HREF="https://a.example/">&lt;script&gt;</A>)"},
    {"EmptyNameShowsTheUrl", "https://a.example/?x=1&y=2", "", "",
     R"(    <DT><A HREF="https://a.example/?x=1&amp;y=2">https://a.example/?x=1&amp;y=2</A>)"},
    {"NameThatShowsNoTextShowsTheUrl", "https://a.example/", "<IMG SRC=\"x.png\"> ", "",
     R"(    <DT><A HREF="https://a.example/">https://a.example/</A>)"},
    {"UrlThatWouldLeaveItsAttribute", "https://a.example/\"><script>", "a", "",
     R"(    <DT><A HREF="https://a.example/&quot;&gt;&lt;script&gt;">a</A>)"},
    {"PictureIcon", "https://a.example/", "a", "data:image/png;base64,iVBORw0KGgo=",
     R"(    <DT><A HREF="https://a.example/" ICON="data:image/png;base64,iVBORw0KGgo=">a</A>)"},
    {"PictureIconInCapitals", "https://a.example/", "a", "DATA:IMAGE/GIF;base64,R0lG",
     R"(    <DT><A HREF="https://a.example/" ICON="DATA:IMAGE/GIF;base64,R0lG">a</A>)"},
    {"IconThatWouldLeaveItsAttribute", "https://a.example/", "a",
     "data:image/png;base64,AA\" onload=\"alert(1)",
     R"x(    <DT><A HREF="https://a.example/" ICON="data:image/png;base64,AA&quot; onload=&quot;alert(1)">a</A>)x"},
    {"ScriptIcon", "https://a.example/", "a", "javascript:alert(1)",
     R"(    <DT><A HREF="https://a.example/">a</A>)"},
    {"PageIcon", "https://a.example/", "a", "data:text/html,<script>alert(1)</script>",
     R"(    <DT><A HREF="https://a.example/">a</A>)"},
    {"IconFromTheWeb", "https://a.example/", "a", "https://a.example/favicon.ico",
     R"(    <DT><A HREF="https://a.example/">a</A>)"},
};

class BookmarksExportSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(BookmarksExportSlotTest, WritesTheSlotAsOneBookmarkInUtf8) {
  EXPECT_EQ(ExportOfOneSlot(GetParam()), std::string(kHead) + GetParam().line + "\n" + kTail);
}

// Covers both TEST_P tests of this suite, including the one further down, because the cases are
// combined with the tests only when the program starts.
INSTANTIATE_TEST_SUITE_P(Slots, BookmarksExportSlotTest, testing::ValuesIn(kSlotCases),
                         window_test::CaseName());

TEST(BookmarksExport, WritesTheFilledSlotsInSlotOrderAndLeavesOutThoseWithoutAUrl) {
  SettingsRecord record;
  // Slot 0 has a name but no URL and must be left out. Its text is not converted to the code page,
  // which does not matter as it is never written.
  record.names[0] = "名前だけ";
  record.urls[1] = "https://two.example/";
  record.names[1] = "Two";
  // Slot 12 is filled before slot 6, so an export in order of assignment would fail. It has no
  // name either, and its URL serves as the title.
  record.urls[12] = "https://thirteen.example/";
  record.urls[6] = "https://seven.example/";
  record.names[6] = "Seven";
  EXPECT_EQ(orlenta::BookmarksExportText(record, LinkIcons{}),
            std::string(kHead) +
                "    <DT><A HREF=\"https://two.example/\">Two</A>\n"
                "    <DT><A HREF=\"https://seven.example/\">Seven</A>\n"
                "    <DT><A HREF=\"https://thirteen.example/\">https://thirteen.example/</A>\n" +
                kTail);
}

// An empty record still gives a complete file with an empty list, not an empty text.
TEST(BookmarksExport, WithNoFilledSlotIsAnEmptyBookmarksFile) {
  EXPECT_EQ(orlenta::BookmarksExportText(SettingsRecord{}, LinkIcons{}),
            std::string(kHead) + kTail);
}

// The file comes back through the program's own reader as the slot it was
// written from: the URL a bookmarks file gives that slot, and the title that
// shows what the page showed.
TEST_P(BookmarksExportSlotTest, ReadsBackThroughTheBookmarksReader) {
  const std::optional<orlenta::Bookmarks> read =
      orlenta::ReadBookmarksFile(ExportOfOneSlot(GetParam()));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->links.size(), 1u);
  // The expected URL is passed through MakeLink because the reader may store it in another form
  // than the one typed into the slot.
  EXPECT_EQ(read->links[0].url, orlenta::MakeLink(GetParam().url, "").url);
  // The title is compared as HTML: for "R&D" the line ends in >R&amp;D</A>, so the reader must
  // return R&amp;D. The leading > makes sure that the whole title matches and not just its end.
  EXPECT_TRUE(std::string(GetParam().line).ends_with(">" + read->links[0].title + "</A>"))
      << read->links[0].title;
}

TEST(BookmarksExport, WritesTheFileWholeAndReportsAFolderThatIsMissing) {
  testing_support::TempDir dir;
  SettingsRecord record;
  record.urls[0] = "https://a.example/";
  const std::string path = dir.File("bookmarks.html");
  orlenta::ExportBookmarks(record, LinkIcons{}, path);
  EXPECT_EQ(testing_support::ReadBytes(path), orlenta::BookmarksExportText(record, LinkIcons{}));

  const std::string missing = dir.path().string() + "/missing/bookmarks.html";
  try {
    orlenta::ExportBookmarks(record, LinkIcons{}, missing);
    // Reached only when the export returns normally. Errors arrive as a CFileException, so silence
    // here would hide a lost file.
    ADD_FAILURE() << "no error for a missing folder";
  } catch (const CFileException& failure) {
    EXPECT_EQ(failure.m_cause, CFileException::badPath);
    // The exception must name the path exactly as it was passed in.
    EXPECT_EQ(failure.m_strFileName, missing);
  }
  // Unlike a save of the settings file, the export does not create missing folders.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

}  // namespace
