// Settings and page files named in code page 932, through the ANSI file
// functions, as a Japanese Windows names them.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "os/file.h"
#include "os/file_exception.h"
#include "os/multibyte.h"
#include "os/profile.h"
#include "support/ansi_files_win32.h"
#include "support/temp_dir.h"

namespace {

using testing_support::AttributesA;
using testing_support::NamesInA;
using testing_support::ReadBytesA;
using testing_support::WriteBytesA;

// Code page 932 names whose double-byte characters end in 0x5C, the byte of "\".
const std::string kSoftware = "\x83\x5c\x83\x74\x83\x67";      // ソフト
// The 0x5C byte is the second half of the first character here, so a bytewise search for a
// backslash would cut the name into 95 and 8E A6.
const std::string kDisplay = "\x95\x5c\x8e\xa6";               // 表示
const std::string kSettings = "\x90\xdd\x92\xe8\x95\x5c.ini";  // 設定表.ini
const std::string kPage = "\x95\x5c\x8e\xa6.htm";              // 表示.htm

// Names and contents are raw code page 932 bytes, and they mean the intended characters only while
// that is the process's ANSI code page. The assertion in SetUp is fatal, so under another code
// page the test body does not run at all.
class AnsiFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  }

  std::string Path(const std::string& relative) const { return dir_.File(relative); }

  testing_support::TempDir dir_;
};

TEST_F(AnsiFilesTest, TheAnsiCodePageIsShiftJis) {
  EXPECT_EQ(platform::AnsiCodePage(), platform::CodePage::kShiftJis);
}

// Neither folder exists at first, so the save has to create both levels, splitting the path at
// real separators only.
TEST_F(AnsiFilesTest, AFirstSaveCreatesFoldersWhoseNamesEndInByte5C) {
  const std::string folder = Path(kSoftware) + "\\" + kDisplay;
  const platform::ProfileFile profile(folder + "\\" + kSettings);
  // WriteProfileString returns a std::error_code, which converts to true on failure; ASSERT_FALSE
  // therefore demands a successful save.
  ASSERT_FALSE(profile.WriteProfileString("Link", "URL1", "http://example.org/"));

  // Each level must hold exactly one entry. A name cut at its 0x5C byte would appear here as a
  // wrong or additional folder.
  EXPECT_EQ(NamesInA(dir_.path().string()), std::set<std::string>{kSoftware});
  EXPECT_EQ(NamesInA(Path(kSoftware)), std::set<std::string>{kDisplay});
  EXPECT_EQ(NamesInA(folder), std::set<std::string>{kSettings}) << "nothing beside it";
  EXPECT_EQ(ReadBytesA(folder + "\\" + kSettings), "[Link]\r\nURL1=http://example.org/\r\n");
}

TEST_F(AnsiFilesTest, ASaveReplacesTheFileKeepingEveryOtherLineByteForByte) {
  const std::string ini = Path(kSettings);
  // Hand-edited: a comment, an unknown section, a Shift-JIS value with a
  // trail byte 0x5C, a line without its line end.
  const std::string before =
      "; \x8e\xa9\x95\xaa\x82\xcc\x83\x81\x83\x82\r\n"
      "[Link]\r\nURL1=http://old.example/\r\nNAME1=\x83\x5c\x83\x74\x83\x67\r\n"
      "[Mine]\r\nX = 1\r\n"
      "[Style]\r\nFONT=\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";
  ASSERT_TRUE(WriteBytesA(ini, before));

  const platform::ProfileFile profile(ini);
  ASSERT_FALSE(profile.WriteProfileString("Link", "URL1", "http://new.example/"));

  // The expected text is the old file with three bytes changed, "old" to "new" in the URL. The
  // comment, the unknown section, the spaces in "X = 1" and the unfinished last line must all come
  // through as they were.
  std::string after = before;
  after.replace(after.find("old"), 3, "new");
  EXPECT_EQ(ReadBytesA(ini), after);
  // The value holds the same bytes as kSoftware, so reading must not treat its 0x5C as an escape
  // or a separator.
  EXPECT_EQ(profile.GetProfileString("Link", "NAME1", ""), kSoftware);
  EXPECT_EQ(NamesInA(dir_.path().string()), std::set<std::string>{kSettings})
      << "the staged file and the lock leave nothing";
}

// The save puts another file in the old one's place, and that file would not be hidden by itself,
// so the attribute has to be carried over.
TEST_F(AnsiFilesTest, AReplacedFileKeepsItsAttributes) {
  const std::string ini = Path(kSettings);
  ASSERT_TRUE(WriteBytesA(ini, "[Link]\r\nURL1=a\r\n"));
  ASSERT_TRUE(::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_HIDDEN));
  // Shows that the attribute took hold before the save; otherwise the last check would say nothing
  // about the replacement.
  ASSERT_TRUE(AttributesA(ini) & FILE_ATTRIBUTE_HIDDEN);

  ASSERT_FALSE(platform::ProfileFile(ini).WriteProfileString("Link", "URL1", "b"));

  EXPECT_EQ(ReadBytesA(ini), "[Link]\r\nURL1=b\r\n");
  EXPECT_TRUE(AttributesA(ini) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(AnsiFilesTest, AReadOnlyFileIsRefusedAndKept) {
  const std::string ini = Path(kSettings);
  ASSERT_TRUE(WriteBytesA(ini, "[Link]\r\nURL1=a\r\n"));
  // The attribute is cleared again at the end of the test because Windows refuses to delete a
  // read-only file, which would keep TempDir from emptying its folder.
  ASSERT_TRUE(::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY));

  const std::error_code error = platform::ProfileFile(ini).WriteProfileString("Link", "URL1", "b");

  // The raw system error is translated the way a file exception would report it, so the test pins
  // the cause rather than one particular error number.
  EXPECT_EQ(CFileException::WriteErrorToCause(error.value()), CFileException::accessDenied);
  EXPECT_EQ(ReadBytesA(ini), "[Link]\r\nURL1=a\r\n");
  EXPECT_EQ(NamesInA(dir_.path().string()), std::set<std::string>{kSettings});
  ::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A plain file stands where the settings path needs a folder. The save can neither create that
// folder nor go through the file, and it must report a bad path instead of removing what is in the
// way.
TEST_F(AnsiFilesTest, AFileInThePlaceOfItsFolderFailsTheSaveAndChangesNothing) {
  ASSERT_TRUE(WriteBytesA(Path(kDisplay), "not a folder"));
  const platform::ProfileFile blocked(Path(kDisplay) + "\\" + kSettings);

  const std::error_code error = blocked.WriteProfileString("Link", "URL1", "a");

  EXPECT_EQ(CFileException::WriteErrorToCause(error.value()), CFileException::badPath);
  EXPECT_EQ(ReadBytesA(Path(kDisplay)), "not a folder");
  EXPECT_EQ(NamesInA(dir_.path().string()), std::set<std::string>{kDisplay});
}

TEST_F(AnsiFilesTest, ThePageFileIsCreatedAndCutUnderItsOwnName) {
  const std::string page = Path(kDisplay) + "\\" + kPage;
  ASSERT_TRUE(::CreateDirectoryA(Path(kDisplay).c_str(), nullptr));
  // The second text is shorter than the first, 4 bytes after 23, so leftovers would show if
  // modeCreate did not cut the file. Its lone \n would become \r\n if typeBinary did not switch
  // translation off.
  for (const std::string text : {"<html>\r\n\x95\x5c\x8e\xa6\r\n</html>\r\n", "<p>\n"}) {
    CStdioFile file(page, CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary);
    file.WriteString(text);
    file.Close();
    EXPECT_EQ(ReadBytesA(page), text) << "no newline translation, nothing left of before";
  }
  EXPECT_EQ(NamesInA(Path(kDisplay)), std::set<std::string>{kPage});
}

}  // namespace
