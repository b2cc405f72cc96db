// The settings lock on POSIX against another process: one that never lets
// go, a termination signal during the wait, a lock file that cannot be used.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "os/file_exception.h"
#include "os/profile.h"
#include "os/profile_lock.h"
#include "profile_fixture.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::ProfileLock;
using testing_support::ProfileFileTest;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Another copy of the program that takes the lock and never lets go, until
// the test ends it.
class LockHolder {
 public:
  explicit LockHolder(const std::string& settings_path) {
    int taken[2];
    if (::pipe(taken) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const ProfileLock lock(settings_path);
      if (!lock.error()) [[maybe_unused]]
        const ssize_t written = ::write(taken[1], "1", 1);
      ::pause();
      ::_exit(0);
    }
    ::close(taken[1]);
    char byte;
    holding_ = ::read(taken[0], &byte, 1) == 1;
    ::close(taken[0]);
  }
  ~LockHolder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool holding() const { return holding_; }

 private:
  pid_t pid_ = -1;
  bool holding_ = false;
};

// What a save in a child process came to; the child has a deadline, so that a
// save that waits for ever fails the test instead of hanging it.
enum SaveOutcome {
  kGaveUpOnTheLock = 0,
  kSaved,
  kOtherError,
  kNamedTheWrongFile,
};

volatile sig_atomic_t terminations = 0;
void CountTermination(int /*signal*/) { terminations = terminations + 1; }

struct SignalCase {
  const char* name;
  bool send_sigterm;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class HeldLockTest : public ProfileFileTest, public testing::WithParamInterface<SignalCase> {};

// The save fails as a lock violation on the lock file, and the file is as it
// was; a SIGTERM during the wait, caught as the window's termination watcher
// catches it (SA_RESTART), does not keep the save waiting: the program then
// goes on to its termination's save and ends.
TEST_P(HeldLockTest, ASaveGivesUpOnALockAnotherProcessNeverReleases) {
  WriteBytes(Ini(), "[s]\nA=old\n");
  const LockHolder holder(Ini());
  ASSERT_TRUE(holder.holding());
  int waiting[2];
  ASSERT_EQ(::pipe(waiting), 0);
  const pid_t saver = ::fork();
  if (saver == 0) {
    struct sigaction action = {};
    action.sa_handler = CountTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::alarm(60);
    [[maybe_unused]] const ssize_t written = ::write(waiting[1], "1", 1);
    const std::error_code error = profile_.WriteProfileString("s", "A", "new");
    if (!error) ::_exit(kSaved);
    if (error.category() != platform::ProfileLockCategory() || error.value() != EWOULDBLOCK) {
      ::_exit(kOtherError);
    }
    const CFileException failure = CFileException::OfSettingsSave(error, Ini());
    if (failure.GetErrorMessage() != Ini() + ".lock へのｱｸｾｽ中にﾛｯｸ違反が発生しました。") {
      ::_exit(kNamedTheWrongFile);
    }
    ::_exit(kGaveUpOnTheLock);
  }
  ::close(waiting[1]);
  char byte;
  ASSERT_EQ(::read(waiting[0], &byte, 1), 1);
  ::close(waiting[0]);
  if (GetParam().send_sigterm) {
    ::usleep(300'000);
    ::kill(saver, SIGTERM);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(saver, &status, 0), saver);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status)
                                 << " (14: still waiting at the deadline)";
  EXPECT_EQ(WEXITSTATUS(status), kGaveUpOnTheLock)
      << "1: saved under the lock, 2: another error, 3: named another file";
  EXPECT_EQ(ReadBytes(Ini()), "[s]\nA=old\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldLockTest,
                         testing::Values(SignalCase{"Undisturbed", false},
                                         SignalCase{"TerminationSignalDuringTheWait", true}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                           return info.param.name;
                         });

TEST_F(ProfileFileTest, ASaveGoesOnOnceTheOtherProcessLetsGoInTime) {
  auto holder = std::make_unique<LockHolder>(Ini());
  ASSERT_TRUE(holder->holding());
  const pid_t saver = ::fork();
  if (saver == 0) {
    ::alarm(60);
    ::_exit(profile_.WriteProfileString("s", "A", "new") ? 1 : 0);
  }
  ::usleep(300'000);
  holder.reset();
  int status = 0;
  ASSERT_EQ(::waitpid(saver, &status, 0), saver);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(profile_.GetProfileString("s", "A", ""), "new");
}

// A lock file the saver cannot open: the box sends the user to it, not to the
// settings file.
struct UnusableLockCase {
  const char* name;
  void (*make)(const fs::path& lock_file);
  CFileException::Cause cause;
};

void PrintTo(const UnusableLockCase& c, std::ostream* os) { *os << c.name; }

class UnusableLockTest : public ProfileFileTest,
                         public testing::WithParamInterface<UnusableLockCase> {};

TEST_P(UnusableLockTest, TheFailedSaveNamesTheLockFile) {
  // The ordinary user must reach the files, and may write the settings.
  fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::others_all);
  WriteBytes(Ini(), "[s]\nA=old\n");
  ASSERT_TRUE(testing_support::GiveToOrdinaryUser(Ini()));
  GetParam().make(Ini() + ".lock");
  const std::optional<int> cause = testing_support::ExitStatusAsOrdinaryUser([this] {
    const std::error_code error = profile_.WriteProfileString("s", "A", "new");
    if (!error) return 100;
    const CFileException failure = CFileException::OfSettingsSave(error, Ini());
    return failure.m_strFileName == Ini() + ".lock" ? static_cast<int>(failure.m_cause) : 101;
  });
  ASSERT_TRUE(cause) << "could not give up root";
  ASSERT_EQ(*cause, GetParam().cause) << "100: saved, 101: named another file";
  EXPECT_EQ(ReadBytes(Ini()), "[s]\nA=old\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableLockTest,
    testing::Values(UnusableLockCase{"Unreadable",
                                     [](const fs::path& lock_file) {
                                       WriteBytes(lock_file, "");
                                       fs::permissions(lock_file, fs::perms::none);
                                     },
                                     CFileException::accessDenied},
                    UnusableLockCase{"DanglingLink",
                                     [](const fs::path& lock_file) {
                                       fs::create_symlink("gone/orlenta.ini.lock", lock_file);
                                     },
                                     CFileException::badPath}),
    [](const testing::TestParamInfo<UnusableLockCase>& info) { return info.param.name; });

}  // namespace
