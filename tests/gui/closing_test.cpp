/*
 * Closes the main window and checks what that leaves behind: the order of the keys in the settings
 * file, the message box for a save that fails, and the stored state of the style sheet check box.
 * A test first arranges what it needs, such as a settings path, stored text or an answer for a
 * message box, then opens the window, closes it and looks at the file and the recorded boxes. The
 * write failure is real: FileSizeLimit lowers the limit of the whole process for as long as it
 * lives.
 */
#include <sys/resource.h>

#include <QAbstractButton>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/case_name.h"
#include "gui/main_window_fixture.h"
#include "gui/settings_file.h"
#include "res/resource_ids.h"

namespace gui_test {
namespace {

namespace ids = orlenta::res;

using ClosingTest = MainWindowTest;

TEST_F(ClosingTest, UnchangedWindowWritesBothGroupsThenTheStyleSheetFlag) {
  ASSERT_TRUE(Open());

  window()->close();

  EXPECT_FALSE(dialog_.IsRunning());
  EXPECT_FALSE(window()->isVisible());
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

TEST_F(ClosingTest, SettingsThatCannotBeWrittenAreReportedAndTheWindowStillCloses) {
  // The settings path runs through a plain file, so no folder can be made.
  testing_support::WriteBytes(dir_.File("blocker"), "not a folder");
  app_.m_pszProfileName = dir_.File("blocker/orlenta/orlenta.ini");
  ASSERT_TRUE(Open());
  // The answer is queued before the close because the box comes up while close() runs.
  ui_.Answer({IDOK});

  window()->close();

  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text, app_.m_pszProfileName + " には無効なﾊﾟｽが含まれています。");
  EXPECT_EQ(ui_.boxes()[0].flags, MB_OK | MB_ICONSTOP);
  EXPECT_FALSE(dialog_.IsRunning());
}

// The size limit a shell's ulimit -f sets: a write beyond it fails with EFBIG
// once the signal it would raise is ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // The default action of SIGXFSZ ends the process, so it has to be ignored before the limit
    // goes down.
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard limit stays, since a process without privileges
    // could not raise it again in the destructor.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit is lifted first, so no write can meet the low
  // limit with the old signal handling back in place.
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
  ui_.Answer({IDOK});
  {
    // The header [KOBARRA ORLENTA-COLOR] alone takes 23 bytes, so the settings cannot fit in 16.
    // The scope ends before the checks because the limit would also hold for a log file the test
    // output goes to.
    const FileSizeLimit limit(16);
    window()->close();
  }

  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_EQ(ui_.boxes()[0].text,
            app_.m_pszProfileName + " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。");
  // A failed save must not leave a truncated file under the settings path.
  EXPECT_FALSE(std::filesystem::exists(app_.m_pszProfileName));
}

struct StyleCheckCase {
  const char* name;
  const char* stored;
  bool checked_at_start;
  // True for one click between opening and closing, which flips the state the box started with.
  bool toggled;
  const char* written;
};

class StyleCheckTest : public MainWindowTest, public testing::WithParamInterface<StyleCheckCase> {};

// A stored 7 counts as checked but is written back as 1, so the value is normalised and not
// copied. With a stored 0 and one click, the box starts unchecked and 1 is written.
TEST_P(StyleCheckTest, BoxStartsFromTheFileAndCloseWritesItsState) {
  WriteSettings(std::string("[KOBARRA ORLENTA-STATE]\r\nSTYLE_CHECK=") + GetParam().stored +
                "\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  auto* box = ControlAs<QAbstractButton>(ids::IDC_STYLE_CHECK);
  EXPECT_EQ(box->isChecked(), GetParam().checked_at_start);
  if (GetParam().toggled) ClickButton(ids::IDC_STYLE_CHECK);

  window()->close();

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
}  // namespace gui_test
