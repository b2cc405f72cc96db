// The profile on POSIX: odd files at the settings path, processes saving at
// once, permissions and owners.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "os/profile.h"
#include "profile_fixture.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::ProfileFile;
using testing_support::NamesIn;
using testing_support::ProfileFileTest;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

TEST_F(ProfileFileTest, WriteThroughARegularFileFailsAndChangesNothing) {
  WriteBytes(dir_.File("plain"), "not a folder");
  for (const char* path : {"plain/orlenta.ini", "plain/sub/orlenta.ini"}) {
    const ProfileFile blocked(dir_.File(path));
    EXPECT_EQ(blocked.WriteProfileString("s", "A", "1"), std::errc::not_a_directory) << path;
    EXPECT_EQ(blocked.GetProfileString("s", "A", "fallback"), "fallback");
  }
  EXPECT_EQ(ReadBytes(dir_.File("plain")), "not a folder");
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"plain"});
}

// A settings path naming something other than a regular file: made by
// `make` at the path it is given.
struct OddFileCase {
  const char* name;
  void (*make)(const fs::path& path);
};

void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.name; }

class OddFileTest : public ProfileFileTest, public testing::WithParamInterface<OddFileCase> {};

// In a child with a deadline, so that a read that blocks or never ends fails
// the test instead of hanging it.
TEST_P(OddFileTest, ReadsAsUnreadableAndAWriteFailsWithoutBlocking) {
  enum Outcome { kAsExpected, kStringNotDefault, kIntegerNotDefault, kWriteNotRefused };
  GetParam().make(Ini());
  const fs::file_type made = fs::symlink_status(Ini()).type();
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(10);
    if (profile_.GetProfileString("s", "A", "fallback") != "fallback") ::_exit(kStringNotDefault);
    if (profile_.GetProfileInt("s", "N", 5) != 5) ::_exit(kIntegerNotDefault);
    if (profile_.WriteProfileString("s", "A", "1") != std::errc::permission_denied) {
      ::_exit(kWriteNotRefused);
    }
    ::_exit(kAsExpected);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status)
                                 << " (14: blocked until the deadline)";
  EXPECT_EQ(WEXITSTATUS(status), kAsExpected);
  EXPECT_EQ(fs::symlink_status(Ini()).type(), made) << "the odd file was replaced";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddFileTest,
    testing::Values(
        OddFileCase{"Fifo",
                    [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        // Endless: read whole, it would fill the memory.
        OddFileCase{"LinkToDevZero",
                    [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        OddFileCase{"Folder", [](const fs::path& path) { fs::create_directory(path); }}),
    [](const testing::TestParamInfo<OddFileCase>& info) { return info.param.name; });

// Two copies of the program saving at the same moment, as at the end of a
// desktop session: each save reads, edits and replaces the file, and no key
// of either may be lost.
TEST_F(ProfileFileTest, TwoProcessesWritingAtOnceKeepEveryKey) {
  constexpr int kWriters = 2;
  constexpr int kKeysEach = 200;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(start[1]);
      char go;
      if (::read(start[0], &go, 1) != 0) ::_exit(1);
      for (int key = 0; key < kKeysEach; ++key) {
        const std::string name = std::to_string(writer) + "-" + std::to_string(key);
        if (profile_.WriteProfileString("s", name, "v" + name)) ::_exit(2);
      }
      ::_exit(0);
    }
    writers.push_back(child);
  }
  // Closing the pipe lets every writer go at once.
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t child : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
  }

  std::vector<std::string> missing;
  for (int writer = 0; writer < kWriters; ++writer) {
    for (int key = 0; key < kKeysEach; ++key) {
      const std::string name = std::to_string(writer) + "-" + std::to_string(key);
      if (profile_.GetProfileString("s", name, "") != "v" + name) missing.push_back(name);
    }
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << kWriters * kKeysEach
                               << " keys lost, the first " << missing.front();
}

// Whatever a save killed mid-write left is gone after the next save, which
// keeps the files a user put beside the settings file.
TEST_F(ProfileFileTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  const std::set<std::string> users_files = {"orlenta.ini.backup", "orlenta.ini.Ab12Cd",
                                             "orlenta.ini.Ab12Cd.tmp",
                                             "other.ini.Ab12Cd.orlenta-tmp"};
  for (const std::string& name : users_files) WriteBytes(dir_.File(name), "kept");
  WriteBytes(Ini(), "[s]\nA=old\n");
  const std::set<std::string> names_before = NamesIn(dir_.path());
  // Large enough that the save is still writing when it is seen.
  const std::string huge(std::size_t{256} << 20, 'v');
  const pid_t saver = ::fork();
  if (saver == 0) ::_exit(profile_.WriteProfileString("s", "Huge", huge) ? 1 : 0);
  std::set<std::string> left;
  while (left.empty()) {
    std::set<std::string> names = NamesIn(dir_.path());
    for (const std::string& name : names_before) names.erase(name);
    names.erase("orlenta.ini.lock");
    left = names;
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, WNOHANG), 0) << "the save ended before it was seen";
  }
  ::kill(saver, SIGKILL);
  ASSERT_EQ(::waitpid(saver, nullptr, 0), saver);
  ASSERT_EQ(ReadBytes(Ini()), "[s]\nA=old\n") << "the save finished before it was killed";
  ASSERT_EQ(left.size(), 1u);
  ASSERT_TRUE(fs::exists(dir_.path() / *left.begin()));

  EXPECT_FALSE(profile_.WriteProfileString("s", "A", "new"));
  std::set<std::string> names_after = NamesIn(dir_.path());
  names_after.erase("orlenta.ini.lock");
  EXPECT_EQ(names_after, names_before);
  for (const std::string& name : users_files) EXPECT_EQ(ReadBytes(dir_.File(name)), "kept") << name;
  EXPECT_EQ(profile_.GetProfileString("s", "A", ""), "new");
}

struct DeniedCase {
  const char* name;
  fs::perms folder;
  std::optional<fs::perms> file;  // no file when empty
};

void PrintTo(const DeniedCase& c, std::ostream* os) { *os << c.name; }

// A settings folder with its file, both the ordinary user's, restricted as
// the test needs.
class OrdinaryUserFolderTest : public ProfileFileTest {
 protected:
  void MakeFolder(fs::perms folder, std::optional<fs::perms> file) {
    folder_ = dir_.path() / "settings";
    fs::create_directory(folder_);
    if (file) {
      WriteBytes(Settings(), kOriginal);
      Restrict(Settings(), *file);
    }
    Restrict(folder_, folder);
    // The fixture's own folder must let the other user through.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::others_exec);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::permissions(folder_, fs::perms::owner_all);
  }

  static void Restrict(const fs::path& path, fs::perms perms) {
    ASSERT_TRUE(testing_support::GiveToOrdinaryUser(path));
    fs::permissions(path, perms);
  }

  fs::path Settings() const { return folder_ / "orlenta.ini"; }

  // The result of a write made by the ordinary user; nothing when the tests
  // could not give up root.
  std::optional<std::error_code> WriteAsOrdinaryUser() const {
    const std::optional<int> status = testing_support::ExitStatusAsOrdinaryUser([this] {
      return ProfileFile(Settings().string()).WriteProfileString("s", "A", "new").value();
    });
    if (!status) return std::nullopt;
    return std::error_code(*status, std::generic_category());
  }

  static constexpr char kOriginal[] = "[s]\nA=old\n";
  fs::path folder_;
};

class DeniedWriteTest : public OrdinaryUserFolderTest,
                        public testing::WithParamInterface<DeniedCase> {
 protected:
  void SetUp() override { MakeFolder(GetParam().folder, GetParam().file); }
};

// But for the lock file, which stays wherever it could be made.
TEST_P(DeniedWriteTest, FailsAndLeavesTheFolderAsItWas) {
  const std::set<std::string> names_before = NamesIn(folder_);
  const std::optional<std::error_code> error = WriteAsOrdinaryUser();
  ASSERT_TRUE(error) << "could not give up root";
  EXPECT_EQ(*error, std::errc::permission_denied);
  std::set<std::string> names_after = NamesIn(folder_);
  names_after.erase("orlenta.ini.lock");
  EXPECT_EQ(names_after, names_before);
  if (GetParam().file) {
    EXPECT_EQ(ReadBytes(Settings()), kOriginal);
  }
}

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kFolderReadOnly =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kFolderWritable = kFolderReadOnly | fs::perms::owner_write;

INSTANTIATE_TEST_SUITE_P(
    Cases, DeniedWriteTest,
    testing::Values(DeniedCase{"ReadOnlyFile", kFolderWritable, kReadOnly},
                    DeniedCase{"ReadOnlyFolder", kFolderReadOnly,
                               kReadOnly | fs::perms::owner_write},
                    DeniedCase{"NewFileInReadOnlyFolder", kFolderReadOnly, std::nullopt},
                    // Rebuilding it from nothing would lose every other key.
                    DeniedCase{"UnreadableFile", kFolderWritable, fs::perms::owner_write}),
    [](const testing::TestParamInfo<DeniedCase>& info) { return info.param.name; });

using FolderFlushTest = OrdinaryUserFolderTest;

// Mode 0333 lets its owner make and rename files in the folder but not open
// it for reading, so flushing the folder after the rename fails: the new
// contents are in place all the same.
TEST_F(FolderFlushTest, AWriteThatLandedIsNoFailureWhenTheFolderCannotBeFlushed) {
  constexpr fs::perms kWriteAndSearchOnly = fs::perms::owner_write | fs::perms::owner_exec |
                                            fs::perms::group_write | fs::perms::group_exec |
                                            fs::perms::others_write | fs::perms::others_exec;
  MakeFolder(kWriteAndSearchOnly, fs::perms::owner_read | fs::perms::owner_write);
  const std::optional<std::error_code> error = WriteAsOrdinaryUser();
  if (!error) GTEST_SKIP() << "cannot give up root here";
  EXPECT_FALSE(*error) << error->message();
  EXPECT_EQ(ReadBytes(Settings()), "[s]\nA=new\n");
}

using SharedFolderTest = OrdinaryUserFolderTest;

// Root saving a user's settings, as under sudo with the user's HOME, even with
// a umask that keeps new files private: the user's next run reads them and
// saves again.
TEST_F(SharedFolderTest, RootsSaveLeavesTheUsersSettingsTheirs) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  MakeFolder(fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write);
  const mode_t saved_mask = ::umask(077);
  const std::error_code root_error =
      ProfileFile(Settings().string()).WriteProfileString("s", "B", "by root");
  ::umask(saved_mask);
  ASSERT_FALSE(root_error) << root_error.message();

  const std::optional<int> status = testing_support::ExitStatusAsOrdinaryUser([this] {
    const ProfileFile profile(Settings().string());
    if (profile.GetProfileString("s", "B", "") != "by root") return 1;
    return profile.WriteProfileString("s", "A", "by the user") ? 2 : 0;
  });
  ASSERT_TRUE(status) << "could not give up root";
  EXPECT_EQ(*status, 0) << "1: could not read root's save, 2: could not save";
  EXPECT_EQ(ReadBytes(Settings()), "[s]\nA=by the user\nB=by root\n");
}

}  // namespace
