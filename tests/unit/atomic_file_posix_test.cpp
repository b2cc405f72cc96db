// The atomic replace's POSIX rules: permissions, owner, umask, links, a
// process dying after staging.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "atomic_file_fixture.h"
#include "os/atomic_file.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::ReplaceFileContents;
using platform::StagedReplacement;
using testing_support::AtomicFileTest;
using testing_support::NamesIn;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Follows links, as stat does, and keeps the set-id and sticky bits along with the nine permission
// bits. A failed stat fails the test but does not stop it; the zeroed struct then gives mode 0.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST_F(AtomicFileTest, ReplacesContentsAndKeepsPermissions) {
  // Each mode lets the owner write, so the save is allowed and the next round's WriteBytes can
  // open the file again.
  for (const mode_t mode : {0600, 0640, 0755}) {
    WriteBytes(File(), "old");
    ASSERT_EQ(::chmod(File().c_str(), mode), 0);
    EXPECT_FALSE(ReplaceFileContents(File(), new_contents_));
    EXPECT_EQ(ReadBytes(File()), new_contents_);
    EXPECT_EQ(ModeOf(File()), mode);
  }
  // One listing after three saves is enough, since a temporary file left by an earlier round would
  // still be there.
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"orlenta.ini"});
}

// Permission bits never stop root, but a file no one may write was made
// read-only on purpose: root's save is refused too, as anyone else's.
TEST_F(AtomicFileTest, AFileNoOneMayWriteIsRefusedWhoeverSaves) {
  // None of these modes has a write bit for owner, group or others. Root could write regardless,
  // so the refusal has to come from looking at the mode, not from a failed open.
  for (const mode_t mode : {0444, 0400, 0555}) {
    WriteBytes(File(), "old");
    ASSERT_EQ(::chmod(File().c_str(), mode), 0);
    EXPECT_EQ(ReplaceFileContents(File(), new_contents_), std::errc::permission_denied)
        << std::oct << mode;
    EXPECT_EQ(ReadBytes(File()), "old");
    EXPECT_EQ(ModeOf(File()), mode);
    EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"orlenta.ini"});
    // Makes the file writable again; without this an ordinary user's next WriteBytes could not
    // open it.
    ASSERT_EQ(::chmod(File().c_str(), 0600), 0);
  }
}

// Root replacing a user's file, as under sudo with the user's HOME, gives it
// back to its owner and group.
TEST_F(AtomicFileTest, ReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  WriteBytes(File(), "old");
  ASSERT_EQ(
      ::chown(File().c_str(), testing_support::kOrdinaryUser, testing_support::kOrdinaryGroup), 0);
  // Set after the chown, because a change of owner can clear the set-id bits. 06640 is set-user-id
  // and set-group-id on top of 0640.
  ASSERT_EQ(::chmod(File().c_str(), 06640), 0);

  EXPECT_FALSE(ReplaceFileContents(File(), new_contents_));

  struct stat info {};
  ASSERT_EQ(::stat(File().c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, testing_support::kOrdinaryUser);
  EXPECT_EQ(info.st_gid, testing_support::kOrdinaryGroup);
  // Giving a file away clears its set-id bits; they come back with the mode.
  EXPECT_EQ(info.st_mode & 07777, 06640u);
}

TEST_F(AtomicFileTest, NewFileGetsReadWriteLessTheUmask) {
  // A new file starts from 0666 less the mask: 0666 with 022 taken away is 0644, with 077 it is
  // 0600.
  for (const auto& [mask, expected] : {std::pair{022, 0644}, std::pair{077, 0600}}) {
    // The umask belongs to the whole process, so it is put back before the checks run and later
    // tests see the old one.
    const mode_t saved = ::umask(mask);
    // Every mask gets its own file name, since an existing file would keep its mode and ignore the
    // umask. The number is written in decimal: 022 gives new-18.
    const fs::path file = dir_.path() / ("new-" + std::to_string(mask));
    const std::error_code error = ReplaceFileContents(file, "x");
    ::umask(saved);
    EXPECT_FALSE(error);
    EXPECT_EQ(ModeOf(file), static_cast<mode_t>(expected)) << "umask " << mask;
  }
}

// The path leads from far.ini over near.ini to real/orlenta.ini. The save must replace the file at
// the end of the chain; putting the new file at the given path would turn the first link into a
// plain file.
TEST_F(AtomicFileTest, WritesThroughAChainOfLinksAndKeepsThem) {
  const fs::path target = dir_.path() / "real" / "orlenta.ini";
  fs::create_directory(target.parent_path());
  WriteBytes(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const fs::path near = dir_.path() / "near.ini";
  const fs::path far = dir_.path() / "far.ini";
  // This target is relative and counts from the link's own folder, not from the working directory,
  // while far.ini holds a full path. Both ways of resolving a link are covered.
  fs::create_symlink("real/orlenta.ini", near);
  fs::create_symlink(near, far);

  EXPECT_FALSE(ReplaceFileContents(far, new_contents_));
  EXPECT_EQ(ReadBytes(target), new_contents_);
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_TRUE(fs::is_symlink(far));
  EXPECT_EQ(fs::read_symlink(far), near);
  EXPECT_TRUE(fs::is_symlink(near));
  EXPECT_EQ(fs::read_symlink(near), "real/orlenta.ini");
  // The target's folder is listed as well, where a forgotten temporary file would show.
  EXPECT_EQ(NamesIn(target.parent_path()), std::set<std::string>{"orlenta.ini"});
}

// Neither the link's target nor its folder exists, so the save has to create both and still leave
// the link a link.
TEST_F(AtomicFileTest, DanglingLinkGetsItsTargetCreated) {
  fs::create_symlink("elsewhere/orlenta.ini", File());
  EXPECT_FALSE(ReplaceFileContents(File(), "x"));
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ReadBytes(dir_.path() / "elsewhere" / "orlenta.ini"), "x");
}

// The links a and b point at each other, so following them never reaches a file; the save must
// give up with an error and leave nothing beside them.
TEST_F(AtomicFileTest, LinkLoopFails) {
  fs::create_symlink("b", dir_.path() / "a");
  fs::create_symlink("a", dir_.path() / "b");
  EXPECT_EQ(ReplaceFileContents(dir_.path() / "a", "x"), std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(NamesIn(dir_.path()), (std::set<std::string>{"a", "b"}));
}

TEST_F(AtomicFileTest, ProcessDyingAfterStagingLeavesTheOldFile) {
  WriteBytes(File(), "old");
  // The child stages the file in a process of its own, so its sudden end leaves the files as they
  // were at that moment while the test goes on in the parent.
  const pid_t child = ::fork();
  if (child == 0) {
    StagedReplacement staged(File(), new_contents_);
    ::_exit(staged.error() ? 1 : 0);  // dies before Commit, destructors never run
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Status 0 says that staging succeeded, so the checks below look at a finished staging and not
  // at one that failed early.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(ReadBytes(File()), "old");
  // What the child left behind is the whole new text, written out.
  std::set<std::string> names = NamesIn(dir_.path());
  // The temporary file's name is not known here, so it is found as the one entry left once the
  // settings file is taken out.
  names.erase("orlenta.ini");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(ReadBytes(dir_.path() / *names.begin()), new_contents_);

  // The leftover of the dead process must not block a later save.
  EXPECT_FALSE(ReplaceFileContents(File(), "later"));
  EXPECT_EQ(ReadBytes(File()), "later");
}

}  // namespace
