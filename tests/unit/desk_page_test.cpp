/*
 * Checks the generated page byte for byte, the record that writing it changes, the path it goes to
 * and the errors of opening it. The expected pages are joined from three constants, so the runs
 * with and without the style sheet share one title and one body. Tests of the content go through
 * the fixture's Generate. Those about the moment of replacement open, write and close the page
 * themselves, since the file at its path changes only on Close. Errors of the open arrive as a
 * CFileException that holds a cause and the page's path.
 */
#include "page/desk_page.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "desk_page_fixture.h"
#include "os/file_exception.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using orlenta::SettingsRecord;
using testing_support::DeskPageTest;
using testing_support::ExampleRecord;
using testing_support::FileErrorOf;
using testing_support::kFace;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The example page in its three parts; without the style sheet only the first
// and the last are written.
constexpr std::string_view kExampleTitle = "<HTML><HEAD><TITLE>Orlenta V1.00</TITLE>\r\n";
// No line end follows the style sheet, so the end of the head that begins kExampleBody stands on
// the same line. Without the style sheet the title's own line end puts it on the second line.
constexpr std::string_view kExampleStyleSheet =
    "<STYLE TYPE=\"text/css\">\r\n"
    "<!--\r\n"
    "A:link { text-decoration:none;color:#0000FF}\r\n"
    "A:visited { text-decoration:none;color:#00FFFF}\r\n"
    "A:active { text-decoration:none;color:#000000}\r\n"
    "A:hover {text-decoration: none; font-weight: bold;letter-spacing:0px;"
    "background-color: #FFFFFF;color:#FF0000}--></STYLE>";
// There are thirteen link rows, one for each slot, empty slots included. Only the second has a
// URL, and as the record gives it no name, the URL is its text too.
constexpr std::string_view kExampleBody =
    "</HEAD>\r\n"
    "<BODY BGCOLOR=#FFFFFF LINK=#0000FF VLINK=#00FFFF ALINK=#000000>\r\n"
    "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" WIDTH=\"100%\" RULES=\"none\">\r\n"
    "<TR><TD></TD><TD ALIGN=\"right\"><FONT FACE=\"ＭＳ 明朝\" SIZE=5>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"C:\\memo.txt\" TARGET=\"_self\">C:\\memo.txt</A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "<A HREF=\"\" TARGET=\"_self\"></A><BR><BR>\r\n"
    "</FONT></BODY></HTML>\r\n";

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

TEST_F(DeskPageTest, WritesTheExamplePageWithTheStyleSheet) {
  SettingsRecord record = ExampleRecord();
  EXPECT_EQ(Generate(record, true), Concat({kExampleTitle, kExampleStyleSheet, kExampleBody}));
}

TEST_F(DeskPageTest, PutsTheHeadEndOnTheSecondLineWithoutTheStyleSheet) {
  SettingsRecord record = ExampleRecord();
  EXPECT_EQ(Generate(record, false), Concat({kExampleTitle, kExampleBody}));
}

TEST_F(DeskPageTest, ReplacesALongerOldPageCompletely) {
  // The old file has 20002 bytes, far more than the example page. Writing over its start alone
  // would leave a tail of x and break the comparison.
  WriteBytes(PagePath(), std::string(20000, 'x') + "\r\n");
  SettingsRecord record = ExampleRecord();
  EXPECT_EQ(Generate(record, false), Concat({kExampleTitle, kExampleBody}));
}

TEST_F(DeskPageTest, WritesQuotesBracketsAndAmpersandsUnchanged) {
  SettingsRecord record = ExampleRecord();
  // The URL, the display name and the font face each carry characters that mean something in HTML.
  // The searches below expect them as given, with no entity in their place.
  record.urls[0] = R"(a.htm?q="1"&r=<2>)";
  record.names[0] = R"(<b>"Tom & Jerry"</b>)";
  std::string page = Generate(record, false, R"(F"<&>)");
  // A raw literal would keep \r\n as four characters, so the line end comes from an ordinary
  // literal joined to it.
  EXPECT_NE(page.find(R"(<FONT FACE="F"<&>" SIZE=5>)"
                      "\r\n"),
            std::string::npos);
  EXPECT_NE(page.find(R"(<A HREF="a.htm?q="1"&r=<2>" TARGET="_self"><b>"Tom & Jerry"</b></A>)"
                      "<BR><BR>\r\n"),
            std::string::npos);
}

struct FontSizeCase {
  std::int32_t font_size;
  const char* text;
};

// 1 and 7 are the ends of the range and 0 and 8 their neighbours. Any other size gives an empty
// text, not the nearest valid one.
TEST_F(DeskPageTest, WritesTheSizeOnlyForOneToSeven) {
  constexpr FontSizeCase kCases[] = {
      {0, ""}, {8, ""}, {-1, ""}, {7, "7"}, {1, "1"}, {INT32_MIN, ""}, {INT32_MAX, ""},
  };
  for (const FontSizeCase& row : kCases) {
    SettingsRecord record = ExampleRecord();
    record.font_size = row.font_size;
    // The closing bracket and the start of the next line are part of the search. Size 7 must give
    // " SIZE=7>" and size 8 " SIZE=>", so a number written for 8 would not match.
    std::string end_of_font_line = Concat({" SIZE=", row.text, ">\r\n<A HREF="});
    EXPECT_NE(Generate(record, false).find(end_of_font_line), std::string::npos)
        << "size " << row.font_size;
    EXPECT_EQ(orlenta::FontSizeText(row.font_size), row.text) << "size " << row.font_size;
  }
}

TEST_F(DeskPageTest, FillsOnlyEmptyDisplayNamesInTheRecord) {
  SettingsRecord record = ExampleRecord();
  record.urls[0] = "a.htm";
  record.urls[2] = "blank.htm";
  record.names[2] = " ";
  record.urls[3] = "named.htm";
  record.names[3] = "Named";
  // Copied before the page is written, then given just the two names that should be filled in:
  // slot 1, and slot 2, whose URL comes from the example record. The single blank in slot 3 does
  // not count as empty and stays, as does "Named" in slot 4.
  SettingsRecord expected = record;
  expected.names[0] = "a.htm";
  expected.names[1] = R"(C:\memo.txt)";

  std::string page = Generate(record, true);

  EXPECT_EQ(record, expected);
  EXPECT_NE(page.find(R"(<A HREF="a.htm" TARGET="_self">a.htm</A>)"), std::string::npos);
  EXPECT_NE(page.find(R"(<A HREF="blank.htm" TARGET="_self"> </A>)"), std::string::npos);
  EXPECT_NE(page.find(R"(<A HREF="named.htm" TARGET="_self">Named</A>)"), std::string::npos);
}

TEST(DeskPagePath, AppendsThePageNameWithoutASeparator) {
  EXPECT_EQ(orlenta::DeskPagePath("/home/u/Desktop/"), "/home/u/Desktop/desk.htm");
  EXPECT_EQ(orlenta::DeskPagePath(R"(C:\windows\Web\Wallpaper\)"),
            R"(C:\windows\Web\Wallpaper\desk.htm)");
  // The two strings are simply joined: a folder without its last separator runs into the page name
  // and gives C:\tempdesk.htm, a file in another folder.
  EXPECT_EQ(orlenta::DeskPagePath(R"(C:\temp)"), R"(C:\tempdesk.htm)");
}

TEST_F(DeskPageTest, ReportsAMissingFolderAsABadPathNamingThePage) {
  std::string folder = Folder() + "missing/";
  // The open itself reports the folder, before there is a page to write to.
  auto error = FileErrorOf([&] { orlenta::OpenDeskPage(folder); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->m_cause, CFileException::badPath);
  EXPECT_EQ(error->GetErrorMessage(), folder + "desk.htm には無効なﾊﾟｽが含まれています。");
}

TEST_F(DeskPageTest, ReportsAFolderWhereThePageShouldBeAsAccessDenied) {
  fs::create_directory(PagePath());
  // The file inside shows that the folder was neither removed nor emptied to make room for the
  // page.
  WriteBytes(fs::path(PagePath()) / "kept.txt", "kept");
  auto error = FileErrorOf([&] { orlenta::OpenDeskPage(Folder()); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->m_cause, CFileException::accessDenied);
  EXPECT_EQ(error->m_strFileName, PagePath());
  EXPECT_EQ(ReadBytes(fs::path(PagePath()) / "kept.txt"), "kept");
}

TEST_F(DeskPageTest, ReportsAPathThroughAFileAsABadPath) {
  // "plain" is a file, so nothing can lie below it. That counts as a bad path, like a folder that
  // does not exist, and not as a refused access.
  WriteBytes(dir_.File("plain"), "x");
  auto error = FileErrorOf([&] { orlenta::OpenDeskPage(dir_.File("plain") + "/"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->m_cause, CFileException::badPath);
  EXPECT_EQ(error->m_strFileName, dir_.File("plain") + "/desk.htm");
}

// The system would stop the path at the NUL and open the file before it.
TEST_F(DeskPageTest, RefusesAFolderHoldingANulByteAsABadPathAndWritesNothing) {
  WriteBytes(dir_.File("notes.txt"), "notes");
  // The NUL is added with a count, since the literal "\0" read as a C string is empty and would
  // add nothing.
  const std::string folder = dir_.File("notes.txt") + std::string(1, '\0') + "/";
  auto error = FileErrorOf([&] { orlenta::OpenDeskPage(folder); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->m_cause, CFileException::badPath);
  EXPECT_EQ(error->m_strFileName, folder + "desk.htm");
  EXPECT_EQ(ReadBytes(dir_.File("notes.txt")), "notes");
  EXPECT_EQ(testing_support::NamesIn(dir_.path()), std::set<std::string>{"notes.txt"});
}

// A browser that opens the page while it is written sees the old one whole.
TEST_F(DeskPageTest, KeepsTheOldPageWholeUntilTheNewOneIsClosed) {
  WriteBytes(PagePath(), "old page");
  SettingsRecord record = ExampleRecord();
  CStdioFile page = orlenta::OpenDeskPage(Folder());
  // The options are left at their defaults, which write no style sheet, so the page compared below
  // has only the title and the body.
  orlenta::WriteDeskPage(page, {.record = record, .font_face = std::string(kFace)});
  EXPECT_EQ(ReadBytes(PagePath()), "old page");
  page.Close();
  EXPECT_EQ(ReadBytes(PagePath()), Concat({kExampleTitle, kExampleBody}));
  // The page is alone in the folder, so no working file stays behind.
  EXPECT_EQ(testing_support::NamesIn(dir_.path()), std::set<std::string>{"desk.htm"});
}

// A generate that stops midway, by an error or by its end, puts nothing in place.
TEST_F(DeskPageTest, LeavesTheOldPageAsItWasWhenThePageIsNeverClosed) {
  WriteBytes(PagePath(), "old page");
  {
    // The block ends the page's life without a Close, as an exception on the way would.
    CStdioFile page = orlenta::OpenDeskPage(Folder());
    page.WriteString("<HTML>");
  }
  EXPECT_EQ(ReadBytes(PagePath()), "old page");
  EXPECT_EQ(testing_support::NamesIn(dir_.path()), std::set<std::string>{"desk.htm"});
}

TEST_F(DeskPageTest, AMovedPageWritesToTheSameFile) {
  CStdioFile page = orlenta::OpenDeskPage(Folder());
  // The new object takes over the open page, so the write and the Close that puts it in place are
  // called on moved. The old object is not used again.
  CStdioFile moved(std::move(page));
  moved.WriteString("moved");
  moved.Close();
  EXPECT_EQ(ReadBytes(PagePath()), "moved");
}

}  // namespace
