// Copies of the program saving one settings file at once on Windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "os/file_exception.h"
#include "os/profile.h"
#include "os/profile_lock.h"
#include "support/ansi_files_win32.h"
#include "support/ini_keys.h"
#include "support/process_win32.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ChildProcess;

constexpr int kKeysPerWriter = 100;

std::string WriterCommand(const std::string& ini, const std::string& prefix) {
  return "\"" + testing_support::ProbePath() + "\" write \"" + ini + "\" Link " + prefix + " " +
         std::to_string(kKeysPerWriter);
}

class ProfileLockTest : public testing::Test {
 protected:
  std::string Ini() const { return dir_.File("orlenta.ini"); }

  testing_support::TempDir dir_;
};

TEST_F(ProfileLockTest, TwoProgramsSavingAtOnceKeepEachOthersKeys) {
  ChildProcess first(WriterCommand(Ini(), "A"));
  ChildProcess second(WriterCommand(Ini(), "B"));
  ASSERT_EQ(first.Finish(), 0);
  ASSERT_EQ(second.Finish(), 0);

  const std::vector<std::string> keys =
      testing_support::KeysInFileOrder(testing_support::ReadBytesA(Ini()));
  EXPECT_EQ(keys.size(), 2u * kKeysPerWriter);
  const platform::ProfileFile profile(Ini());
  for (const char* prefix : {"A", "B"}) {
    for (int i = 0; i < kKeysPerWriter; ++i) {
      const std::string key = prefix + std::to_string(i);
      EXPECT_EQ(profile.GetProfileString("Link", key, "lost"), key);
    }
  }
}

TEST_F(ProfileLockTest, ASaveWaitsWhileAnotherProgramHoldsTheLock) {
  auto held = std::make_unique<platform::ProfileLock>(Ini());
  ASSERT_FALSE(held->error());
  ChildProcess writer(WriterCommand(Ini(), "A"));
  ASSERT_TRUE(writer.started());
  // Time enough for the writer to start and reach its first save.
  ::Sleep(1000);
  EXPECT_EQ(testing_support::AttributesA(Ini()), INVALID_FILE_ATTRIBUTES) << "saved under the lock";
  held.reset();
  EXPECT_EQ(writer.Finish(), 0);
  EXPECT_EQ(platform::ProfileFile(Ini()).GetProfileString("Link", "A0", ""), "A0");
}

TEST_F(ProfileLockTest, AnotherSpellingOfThePathIsTheSameLock) {
  auto held = std::make_unique<platform::ProfileLock>(Ini());
  ASSERT_FALSE(held->error());
  std::string other_spelling = Ini();
  ::CharUpperBuffA(other_spelling.data(), static_cast<DWORD>(other_spelling.size()));
  ASSERT_NE(other_spelling, Ini());
  ChildProcess writer(WriterCommand(other_spelling, "A"));
  ASSERT_TRUE(writer.started());
  ::Sleep(1000);
  EXPECT_EQ(testing_support::AttributesA(Ini()), INVALID_FILE_ATTRIBUTES) << "saved under the lock";
  held.reset();
  EXPECT_EQ(writer.Finish(), 0);
}

// Another program that keeps the lock for good: the save gives up after its
// patience, fails and changes nothing.
TEST_F(ProfileLockTest, ASaveGivesUpWhenAnotherProgramNeverLetsGo) {
  const platform::ProfileLock held(Ini());
  ASSERT_FALSE(held.error());
  ChildProcess writer(WriterCommand(Ini(), "A"));
  ASSERT_TRUE(writer.started());
  EXPECT_EQ(writer.Finish(), 1) << "0: saved under the lock";
  EXPECT_EQ(testing_support::AttributesA(Ini()), INVALID_FILE_ATTRIBUTES) << "saved under the lock";
}

// A mutex is its owning thread's again, so the wait is another thread's.
TEST_F(ProfileLockTest, ALockKeptTooLongIsALockViolationOnTheSettingsFile) {
  const platform::ProfileLock held(Ini());
  ASSERT_FALSE(held.error());
  std::error_code error;
  std::thread([&] {
    error = platform::ProfileLock(Ini(), std::chrono::milliseconds(100)).error();
  }).join();
  EXPECT_EQ(error.category(), platform::ProfileLockCategory());
  EXPECT_EQ(error.value(), static_cast<int>(WAIT_TIMEOUT));
  EXPECT_EQ(CFileException::OfSettingsSave(error, Ini()).GetErrorMessage(),
            Ini() + " へのｱｸｾｽ中にﾛｯｸ違反が発生しました。");
}

}  // namespace
