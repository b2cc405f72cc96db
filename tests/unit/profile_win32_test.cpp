// What a save on Windows does with the temporary files beside the settings
// file: those that dead programs left go, all others stay.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "os/profile.h"
#include "support/ansi_files_win32.h"
#include "support/temp_dir.h"

namespace {

using testing_support::NamesInA;
using testing_support::WriteBytesA;

TEST(ProfileTemporaries, TheNextSaveRemovesOnlyWhatDeadSavesLeft) {
  const testing_support::TempDir dir;
  const std::string folder = dir.path().string();
  const std::string ini = dir.File("orlenta.ini");
  const std::set<std::string> kept = {"orlenta.ini.2024-01", "orlenta.ini.77-3.tmp",
                                      "other.ini.77-3.orlenta-tmp", "orlenta.ini.backup"};
  for (const std::string& name : kept) ASSERT_TRUE(WriteBytesA(dir.File(name), "kept"));
  ASSERT_TRUE(WriteBytesA(dir.File("orlenta.ini.77-3.orlenta-tmp"), "[s]\r\nA=half"));
  // One a live writer holds open, as it holds its own: shared with no one.
  const std::string live = dir.File("orlenta.ini.78-0.orlenta-tmp");
  const HANDLE writing = ::CreateFileA(live.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writing, INVALID_HANDLE_VALUE);

  const platform::ProfileFile profile(ini);
  EXPECT_FALSE(profile.WriteProfileString("s", "A", "new"));
  ::CloseHandle(writing);

  std::set<std::string> expected = kept;
  expected.insert({"orlenta.ini", "orlenta.ini.78-0.orlenta-tmp"});
  EXPECT_EQ(NamesInA(folder), expected);
  for (const std::string& name : kept) {
    EXPECT_EQ(testing_support::ReadBytesA(dir.File(name)), "kept") << name;
  }
  EXPECT_EQ(profile.GetProfileString("s", "A", ""), "new");
}

}  // namespace
