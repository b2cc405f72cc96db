/*
 * Checks how a file's contents are replaced in two steps. Constructing a StagedReplacement writes
 * the new text beside the target, Commit() puts it in place, and destruction without a commit
 * removes it again. ReplaceFileContents does the replacement in one call. Results are
 * std::error_code values, so EXPECT_FALSE stands for success.
 */
#include "os/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "atomic_file_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::ReplaceFileContents;
using platform::StagedReplacement;
using testing_support::AtomicFileTest;
using testing_support::NamesIn;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

TEST_F(AtomicFileTest, CreatesMissingParentFolders) {
  const std::string file = (dir_.path() / "config" / "orlenta" / "orlenta.ini").string();
  EXPECT_FALSE(ReplaceFileContents(file, "x"));
  EXPECT_EQ(ReadBytes(file), "x");
}

TEST_F(AtomicFileTest, FailedStagingLeavesNothingAndCommitReportsIt) {
  WriteBytes(dir_.path() / "plain", "not a folder");
  // The parent of this path is a plain file, so staging fails in the constructor, which reports
  // through error() rather than by throwing.
  StagedReplacement staged((dir_.path() / "plain" / "orlenta.ini").string(), "x");
  EXPECT_TRUE(staged.error());
  // Commit() after a failed staging changes nothing and hands back the first error.
  EXPECT_EQ(staged.Commit(), staged.error());
  EXPECT_EQ(ReadBytes(dir_.path() / "plain"), "not a folder");
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"plain"});
}

TEST_F(AtomicFileTest, OldContentsStayUntilCommit) {
  WriteBytes(File(), "old");
  StagedReplacement staged(File(), new_contents_);
  ASSERT_FALSE(staged.error());
  EXPECT_EQ(ReadBytes(File()), "old");
  EXPECT_FALSE(staged.Commit());
  EXPECT_EQ(ReadBytes(File()), new_contents_);
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"orlenta.ini"});
}

TEST_F(AtomicFileTest, AbandonedStagingRemovesItsTemporaryFile) {
  WriteBytes(File(), "old");
  {
    StagedReplacement staged(File(), new_contents_);
    ASSERT_FALSE(staged.error());
    // The two entries are the old file and the staged one, so the temporary file lives in the
    // target's own folder.
    EXPECT_EQ(NamesIn(dir_.path()).size(), 2u);
  }
  EXPECT_EQ(ReadBytes(File()), "old");
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"orlenta.ini"});
}

}  // namespace
