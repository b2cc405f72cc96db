// Dropped files on Windows are named in UTF-8 and opened by their names in
// code page 932. Names are spelled in UTF-8, their Shift-JIS in escapes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "links/dropped_file.h"
#include "os/file_exception.h"
#include "support/ansi_files_win32.h"
#include "support/temp_dir.h"

namespace {

using testing_support::WriteBytesA;

// 表示.html in code page 932: the trail byte of 表 is the byte of "\".
const std::string kSjisDisplayHtml = "\x95\x5c\x8e\xa6.html";

class DroppedFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  }

  // The folder's own path is ASCII, the same in UTF-8 and code page 932.
  std::string Path(const std::string& name) const { return dir_.File(name); }

  testing_support::TempDir dir_;
};

TEST_F(DroppedFileTest, AJapaneseNameInUtf8OpensTheFileOfThatName) {
  ASSERT_TRUE(WriteBytesA(Path(kSjisDisplayHtml), "<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
  EXPECT_EQ(orlenta::ReadDroppedFile(Path("表示.html"), 9), "<!DOCTYPE");
}

TEST_F(DroppedFileTest, ANameTheCodePageCannotSpellIsABadPathNotALookAlike) {
  ASSERT_TRUE(WriteBytesA(Path("cafe.html"), "another file"));
  try {
    orlenta::ReadDroppedFile(Path("café.html"), 100);
    FAIL() << "no exception";
  } catch (const CFileException& failure) {
    EXPECT_EQ(failure.m_cause, CFileException::badPath);
    EXPECT_EQ(failure.m_strFileName, Path("caf?.html"));
  }
}

TEST_F(DroppedFileTest, AMissingFileIsNamedInTheCodePage) {
  try {
    orlenta::ReadDroppedFile(Path("表示.html"), 100);
    FAIL() << "no exception";
  } catch (const CFileException& failure) {
    EXPECT_EQ(failure.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(failure.m_strFileName, Path(kSjisDisplayHtml));
  }
}

}  // namespace
