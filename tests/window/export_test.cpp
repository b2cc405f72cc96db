/*
 * Exports the links as a bookmarks file through the window's button and checks the chosen file,
 * the boxes and the questions asked. A test stores links, opens the window, moves to the detail
 * page where the button is, and queues the file answer before pressing it. The cases cover typed
 * but unsaved edits, a cancelled question, paths that cannot be written and a refused size. The
 * last test exports the same settings through the command line function and expects identical
 * bytes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/window_texts.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing::HasSubstr;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

const SaveFileQuestion kExportQuestion = {"ブックマークの書き出し", "bookmarks.html", "HTML",
                                          "*.html *.htm", "html"};
Box ExportedBox() { return {"書き出しました！！", kCaption, 0x30}; }

// URL-2 has no NAME-2, which leaves a gap that a test can fill by typing.
constexpr char kStoredLinks[] =
    "[KOBARRA ORLENTA-ADDRESS]\r\nURL-1=https://first.example/\r\nURL-2=https://second.example/\r\n"
    "[KOBARRA ORLENTA-NICKNAME]\r\nNAME-1=最初\r\n";

class ExportTest : public WindowTest {
 protected:
  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test as well.
  void OpenOnTheDetailPage() {
    ASSERT_TRUE(Open());
    ClickTab(1);
  }
  void Export() { ClickButton(ids::IDC_EXPORT_BUTTON); }
  std::string ExportPath() const { return dir_.File("bookmarks.html"); }
};

TEST_F(ExportTest, WritesWhatTheEditsHoldToTheChosenFile) {
  WriteSettings(kStoredLinks);
  ASSERT_TRUE(Open());
  // The typed text already holds an entity, and the file is expected to show it as it stands, not
  // escaped a second time to &amp;amp;.
  TypeInto(ids::NameEditId(2), "二番目 &amp; その次");
  // Row 3 gets an address but no name, so the export must fall back on the address as the link's
  // text.
  TypeInto(ids::UrlEditId(3), "https://third.example/");
  ClickTab(1);
  ui_.AnswerSaveFile(ExportPath());
  ui_.Answer({IDOK});

  Export();

  EXPECT_EQ(ui_.save_file_questions(), std::vector<SaveFileQuestion>{kExportQuestion});
  EXPECT_EQ(ui_.boxes(), std::vector<Box>{ExportedBox()});
  // One owner for the file question and one for the box: both must belong to this window.
  EXPECT_EQ(ui_.owners(), (std::vector<const platform::DialogHost*>{&Host(), &Host()}));
  EXPECT_THAT(ReadBytes(ExportPath()),
              HasSubstr("<DL><p>\n"
                        "    <DT><A HREF=\"https://first.example/\">最初</A>\n"
                        "    <DT><A HREF=\"https://second.example/\">二番目 &amp; その次</A>\n"
                        "    <DT><A HREF=\"https://third.example/\">https://third.example/</A>\n"
                        "</DL><p>\n"));
}

TEST_F(ExportTest, CancelledWritesNothing) {
  WriteSettings(kStoredLinks);
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  ui_.AnswerSaveFile("");

  Export();

  EXPECT_EQ(ui_.save_file_questions().size(), 1u);
  EXPECT_EQ(ui_.boxes(), std::vector<Box>{});
  EXPECT_FALSE(std::filesystem::exists(ExportPath()));
}

// The stop box names the file, and the window goes on.
struct UnwritableFile {
  const char* name;
  const char* file;  // in the test's folder
  // Follows the full path directly in the box, so it begins with its own space where one is
  // wanted.
  const char* message;
};

class ExportUnwritableTest : public ExportTest,
                             public testing::WithParamInterface<UnwritableFile> {};

TEST_P(ExportUnwritableTest, IsReportedWithTheStopBoxAndTheWindowGoesOn) {
  WriteSettings(kStoredLinks);
  // Made for both cases, though only the Folder case aims at it. The folder called missing is
  // deliberately not made.
  std::filesystem::create_directory(dir_.path() / "folder");
  const std::string path = dir_.File(GetParam().file);
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  ui_.AnswerSaveFile(path);
  ui_.Answer({IDOK});

  Export();

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{Box{path + GetParam().message, kCaption, 0x10}}));
  // The failed export must leave nothing behind: it neither creates the missing folder nor puts a
  // file into the existing one.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "missing"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path() / "folder"));
  EXPECT_TRUE(dialog_.IsRunning());
}

// MissingFolder asks for a file below a folder that does not exist and gets the invalid path
// message. Folder names a directory as the file itself and gets the access denied message.
INSTANTIATE_TEST_SUITE_P(Files, ExportUnwritableTest,
                         testing::Values(UnwritableFile{"MissingFolder", "missing/bookmarks.html",
                                                        " には無効なﾊﾟｽが含まれています。"},
                                         UnwritableFile{"Folder", "folder",
                                                        " へのｱｸｾｽは拒否されました。"}),
                         CaseName());

// A size the exchange refuses stops it before the links are read, so the
// export would write the links of an earlier exchange: it asks for no file.
TEST_F(ExportTest, ARefusedExchangeExportsNothing) {
  WriteSettings(kStoredLinks);
  ASSERT_TRUE(Open());
  TypeInto(ids::UrlEditId(3), "https://third.example/");
  ClickTab(1);
  Host().SetText(ids::IDC_SIZE_EDIT, "abc");
  // A single answer is enough, since the refusal is the only box expected.
  ui_.Answer({IDOK});

  Export();

  EXPECT_EQ(ui_.boxes(), std::vector<Box>{NotAnIntegerBox()});
  EXPECT_EQ(ui_.save_file_questions(), std::vector<SaveFileQuestion>{});
}

TEST_F(ExportTest, TheWindowAndTheCommandLineWriteTheSameFile) {
  // Row 13 adds a non-ASCII host, an ampersand in the query and tags in the name, where two
  // separate writers would be most likely to differ.
  WriteSettings(std::string(kStoredLinks) +
                "URL-13=https://例え.jp/?a=1&b=2\r\nNAME-13=<B>太字</B>\r\n");
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage());
  ui_.AnswerSaveFile(ExportPath());
  ui_.Answer({IDOK});
  Export();
  const std::string from_the_window = ReadBytes(ExportPath());
  // Removing the window's file keeps the comparison honest: the second read can only find what the
  // command line function wrote. The assertion also proves that the window had written a file at
  // all.
  ASSERT_TRUE(std::filesystem::remove(ExportPath()));

  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(
      orlenta::ExportBookmarksFromSettings(platform::ProfileFile(app_.m_pszProfileName),
                                           "/nonexistent/", ExportPath(), "orlenta", out, err),
      orlenta::kExitSuccess)
      << err.str();
  EXPECT_EQ(ReadBytes(ExportPath()), from_the_window);
}

}  // namespace
}  // namespace window_test
