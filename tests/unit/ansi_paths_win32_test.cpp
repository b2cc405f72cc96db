// Whether a save could write a settings file there, as the start-up asks it.
#include "os/ansi_paths_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ansi_files_win32.h"
#include "support/temp_dir.h"

namespace {

using platform::win32::CanReplaceFileAt;
using testing_support::NamesInA;

// Asks the question about paths in a fresh folder, and lists that folder afterwards to see whether
// asking left something behind.
class CanReplaceFileAtTest : public testing::Test {
 protected:
  std::string Folder() const { return dir_.path().string(); }

  testing_support::TempDir dir_;
};

// The answer must be yes both while the file is absent and once it exists.
TEST_F(CanReplaceFileAtTest, AWritableFolderTakesANewFileAndKeepsNoTraceOfTheQuestion) {
  EXPECT_TRUE(CanReplaceFileAt(dir_.File("orlenta.ini")));
  ASSERT_TRUE(testing_support::WriteBytesA(dir_.File("orlenta.ini"), "[s]\r\n"));
  EXPECT_TRUE(CanReplaceFileAt(dir_.File("orlenta.ini")));
  // Only the file written by the test remains, so a trial file made to find the answer must be
  // gone again.
  EXPECT_EQ(NamesInA(Folder()), std::set<std::string>{"orlenta.ini"});
}

TEST_F(CanReplaceFileAtTest, AReadOnlyFileCannotBeReplaced) {
  const std::string ini = dir_.File("orlenta.ini");
  ASSERT_TRUE(testing_support::WriteBytesA(ini, "[s]\r\n"));
  ASSERT_TRUE(::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(CanReplaceFileAt(ini));
  ::SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(CanReplaceFileAtTest, AMissingFolderOrAFolderInTheWayCannot) {
  // A missing folder counts as no here, although ProfileFile creates missing folders when it
  // saves.
  EXPECT_FALSE(CanReplaceFileAt(dir_.File("missing\\orlenta.ini")));
  // A folder now has the settings file's own name, so no file can take that place.
  ASSERT_TRUE(::CreateDirectoryA(dir_.File("orlenta.ini").c_str(), nullptr));
  EXPECT_FALSE(CanReplaceFileAt(dir_.File("orlenta.ini")));
}

}  // namespace
