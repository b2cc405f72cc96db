// The real folder browser of the backend, offscreen: where it opens.
#include <stdlib.h>

#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <optional>
#include <string>

#include "gui/main_window_fixture.h"
#include "gui/real_dialogs.h"
#include "res/resource_ids.h"
#include "support/case_name.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Where the real browser opens, in a home folder of the test's own.
struct BrowserStart {
  const char* name;
  bool desktop_exists;
  const char* opens_at;  // in the test's folder
};

const BrowserStart kBrowserStarts[] = {
    {"DesktopFolder", true, "home/Desktop"},
    {"HomeWithoutDesktop", false, "home"},
};

class RealBrowserTest : public MainWindowTest, public testing::WithParamInterface<BrowserStart> {
 protected:
  RealBrowserTest()
      : home_("HOME", (dir_.path() / "home").string()),
        // No user-dirs.dirs there: the desktop folder is HOME/Desktop.
        config_("XDG_CONFIG_HOME", (dir_.path() / "config").string()) {}

  std::string FolderEditText() {
    return ControlAs<QLineEdit>(ids::IDC_FOLDER_EDIT)->text().toStdString();
  }
  void OpenOnTheDetailPage(const std::string& stored_folder) {
    WriteSettings("[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + stored_folder + "\r\n");
    ASSERT_TRUE(Open());
    ClickTab(1);
  }

  ScopedEnv home_;
  ScopedEnv config_;
  RealDialogs dialogs_;
};

TEST_P(RealBrowserTest, OpensAtTheTopOfTheUsersNamespaceWithNothingSelected) {
  std::filesystem::create_directories(dir_.path() / "home");
  if (GetParam().desktop_exists) std::filesystem::create_directory(dir_.path() / "home/Desktop");
  const std::filesystem::path top = dir_.path() / GetParam().opens_at;
  // The output folder, inside the one the browser opens at, is not preselected.
  const std::filesystem::path current = top / "Current";
  std::filesystem::create_directory(current);
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(current.string() + "/"));
  std::string opened_at;
  dialogs_.Then([&opened_at](QWidget& modal) {
    auto* browser = qobject_cast<QFileDialog*>(&modal);
    ASSERT_NE(browser, nullptr) << modal.windowTitle().toStdString() << " is no folder browser";
    opened_at = browser->directory().absolutePath().toStdString();
    // OK, as the browser's own button gives it.
    static_cast<QDialog*>(browser)->accept();
  });

  ClickButton(ids::IDC_FOLDER_BUTTON);

  EXPECT_TRUE(dialogs_.AllHandled());
  EXPECT_EQ(opened_at, top.string());
  // OK at once takes the folder it opened at.
  EXPECT_EQ(FolderEditText(), top.string() + "/");
}

INSTANTIATE_TEST_SUITE_P(Starts, RealBrowserTest, testing::ValuesIn(kBrowserStarts), CaseName());

}  // namespace
}  // namespace window_test
