#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "build_config.h"
#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/settings_file.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

using ClosingTest = WindowTest;

// The box of a close the user asked for that could not save, with the reason.
Box CloseAnywayQuestion(const std::string& reason) {
  return {reason + "\n\n設定を保存できませんでした。\nこのまま終了しますか？", "orlenta",
          MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2};
}

TEST_F(ClosingTest, UnchangedWindowWritesBothGroupsThenTheStyleSheetFlag) {
  ASSERT_TRUE(Open());

  Host().RequestClose();

  EXPECT_FALSE(dialog_.IsRunning());
  EXPECT_FALSE(Host().IsWindowShown());
  // Written to a fresh file, the sections appear in the order of the writes,
  // and the flag lands after SAVE_FOLDER in the section they share.
  std::vector<std::string> expected = LinkGroupKeys();
  for (const char* key : {"HOVER", "BACKCOLOR", "LINK", "VISITED", "ACTIVE"}) {
    expected.push_back(std::string("KOBARRA ORLENTA-COLOR/") + key);
  }
  expected.push_back("KOBARRA ORLENTA-STATE/SAVE_FOLDER");
  expected.push_back(kStyleCheckKey);
  expected.push_back("KOBARRA ORLENTA-FONT/FONT-SIZE");
  EXPECT_EQ(KeysInFileOrder(SettingsText()), expected);
}

// The settings path runs through a plain file, so no folder can be made for it.
class UnsavableSettingsTest : public ClosingTest {
 protected:
  UnsavableSettingsTest() {
    testing_support::WriteBytes(Blocker(), "not a folder");
    app_.m_pszProfileName = Blocker() + "/orlenta.ini";
  }

  std::string Blocker() const { return dir_.File("blocker"); }

  // What the user typed in this run, which a lost save would lose.
  void TypeSlot2() { Host().SetText(ids::UrlEditId(2), "https://例え.jp/"); }

  Box BadPathQuestion() const {
    return CloseAnywayQuestion(app_.m_pszProfileName + " には無効なﾊﾟｽが含まれています。");
  }
};

TEST_F(UnsavableSettingsTest, AUserCloseAsksAndNoKeepsTheWindowForAnotherTry) {
  ASSERT_TRUE(Open());
  TypeSlot2();
  ui_.Answer({IDNO});

  Host().RequestClose();

  EXPECT_EQ(ui_.boxes(), std::vector<Box>{BadPathQuestion()});
  EXPECT_TRUE(dialog_.IsRunning());
  EXPECT_TRUE(Host().IsWindowShown());

  // The cause fixed, the next close saves the run's work and closes.
  std::filesystem::remove(Blocker());
  Host().RequestClose();

  EXPECT_EQ(ui_.boxes().size(), 1u);
  EXPECT_FALSE(dialog_.IsRunning());
  EXPECT_EQ(StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-ADDRESS", "URL-2"),
            "https://例え.jp/");
}

TEST_F(UnsavableSettingsTest, AUserCloseAsksAndYesClosesWithoutTheSettings) {
  ASSERT_TRUE(Open());
  ui_.Answer({IDYES});

  Host().RequestClose();

  EXPECT_EQ(ui_.boxes(), std::vector<Box>{BadPathQuestion()});
  EXPECT_FALSE(dialog_.IsRunning());
  EXPECT_FALSE(Host().IsWindowShown());
}

// A termination signal or the end of the desktop session: nobody is left to
// answer, so the scripted boxes must stay unused.
TEST_F(UnsavableSettingsTest, AnEndOfSessionClosesWithoutAsking) {
  ASSERT_TRUE(Open());

  dialog_.SendMessage(platform::Message{.message = WM_ENDSESSION});

  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_FALSE(dialog_.IsRunning());
}

TEST_F(ClosingTest, AnEndOfSessionSavesWhatAUserCloseSaves) {
  ASSERT_TRUE(Open());
  Host().SetText(ids::UrlEditId(2), "https://例え.jp/");

  dialog_.SendMessage(platform::Message{.message = WM_ENDSESSION});

  EXPECT_FALSE(dialog_.IsRunning());
  std::vector<std::string> expected = LinkGroupKeys();
  const std::vector<std::string> style = StyleGroupKeys();
  expected.insert(expected.end(), style.begin(), style.end() - 1);
  expected.push_back(kStyleCheckKey);
  expected.push_back(style.back());
  EXPECT_EQ(KeysInFileOrder(SettingsText()), expected);
  EXPECT_EQ(StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-ADDRESS", "URL-2"),
            "https://例え.jp/");
}

// A FIFO would block the first read until some writer came, before any
// window is shown.
TEST_F(ClosingTest, AFifoAsTheSettingsFileGivesTheDefaultsAndACloseThatAsks) {
  ASSERT_EQ(::mkfifo(app_.m_pszProfileName.c_str(), 0600), 0);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Host().GetText(ids::UrlEditId(1)), orlenta::build::kHomePageUrl);
  ui_.Answer({IDYES});

  Host().RequestClose();

  EXPECT_EQ(ui_.boxes(), std::vector<Box>{CloseAnywayQuestion(app_.m_pszProfileName +
                                                              " へのｱｸｾｽは拒否されました。")});
  EXPECT_EQ(std::filesystem::status(app_.m_pszProfileName).type(),
            std::filesystem::file_type::fifo);
}

// The size limit a shell's ulimit -f sets: a write beyond it fails with EFBIG
// once the signal it would raise is ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, saved_handler_);
  }

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = nullptr;
};

TEST_F(ClosingTest, ASaveThatCannotWriteNamesTheWriteFailure) {
  ASSERT_TRUE(Open());
  ui_.Answer({IDYES});
  {
    const FileSizeLimit limit(16);
    Host().RequestClose();
  }

  EXPECT_EQ(ui_.boxes(),
            std::vector<Box>{CloseAnywayQuestion(app_.m_pszProfileName +
                                                 " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。")});
  EXPECT_FALSE(std::filesystem::exists(app_.m_pszProfileName));
}

// The box sends the user to the file at fault: a lock file that leads
// nowhere, not the settings file.
TEST_F(ClosingTest, ACloseThatCannotTakeTheLockNamesTheLockFile) {
  const std::string lock = app_.m_pszProfileName + ".lock";
  std::filesystem::create_symlink(dir_.File("gone/orlenta.ini.lock"), lock);
  ASSERT_TRUE(Open());
  ui_.Answer({IDYES});

  Host().RequestClose();

  EXPECT_EQ(ui_.boxes(),
            std::vector<Box>{CloseAnywayQuestion(lock + " には無効なﾊﾟｽが含まれています。")});
  EXPECT_FALSE(dialog_.IsRunning());
}

struct StyleCheckCase {
  const char* name;
  const char* stored;
  bool checked_at_start;
  bool toggled;
  const char* written;
};

class StyleCheckTest : public WindowTest, public testing::WithParamInterface<StyleCheckCase> {};

TEST_P(StyleCheckTest, BoxStartsFromTheFileAndCloseWritesItsState) {
  WriteSettings(std::string("[KOBARRA ORLENTA-STATE]\r\nSTYLE_CHECK=") + GetParam().stored +
                "\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  EXPECT_EQ(Host().GetCheck(ids::IDC_STYLE_CHECK) == BST_CHECKED, GetParam().checked_at_start);
  if (GetParam().toggled) ClickButton(ids::IDC_STYLE_CHECK);

  Host().RequestClose();

  EXPECT_EQ(StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-STATE", "STYLE_CHECK"),
            GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cases, StyleCheckTest,
                         testing::Values(StyleCheckCase{"SevenChecks", "7", true, false, "1"},
                                         StyleCheckCase{"ZeroLeavesUnchecked", "0", false, false,
                                                        "0"},
                                         StyleCheckCase{"UncheckedByTheUser", "7", true, true, "0"},
                                         StyleCheckCase{"CheckedByTheUser", "0", false, true, "1"}),
                         CaseName());

}  // namespace
}  // namespace window_test
