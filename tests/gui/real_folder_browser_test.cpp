// The real folder browser of the backend, offscreen: where it opens and what
// it names in Japanese.
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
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

// Sets an environment variable for one test, or unsets it for null.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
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

// The browser with HOME in the test's folder, or unset.
class RealBrowserTest : public MainWindowTest {
 protected:
  explicit RealBrowserTest(bool home_set)
      : home_path_(dir_.path() / "home"),
        home_("HOME", home_set ? home_path_.c_str() : nullptr),
        // No user-dirs.dirs there: the desktop folder is HOME/Desktop.
        config_("XDG_CONFIG_HOME", (dir_.path() / "config").c_str()) {}

  std::string FolderEditText() {
    return ControlAs<QLineEdit>(ids::IDC_FOLDER_EDIT)->text().toStdString();
  }
  void OpenOnTheDetailPage(const std::string& stored_folder) {
    WriteSettings("[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + stored_folder + "\r\n");
    ASSERT_TRUE(Open());
    ClickTab(1);
  }
  // Opens the browser and hands it to `use`, then confirms it.
  void Browse(std::function<void(QFileDialog& browser)> use) {
    dialogs_.Then([use](QWidget& modal) {
      auto* browser = qobject_cast<QFileDialog*>(&modal);
      ASSERT_NE(browser, nullptr) << modal.windowTitle().toStdString() << " is no folder browser";
      use(*browser);
      // OK, as the browser's own button gives it.
      static_cast<QDialog*>(browser)->accept();
    });
    ClickButton(ids::IDC_FOLDER_BUTTON);
    EXPECT_TRUE(dialogs_.AllHandled());
  }
  // Where the browser opens; OK at once takes it.
  std::string OpenedAt() {
    std::string opened_at;
    Browse([&opened_at](QFileDialog& browser) {
      opened_at = browser.directory().absolutePath().toStdString();
    });
    return opened_at;
  }

  std::filesystem::path home_path_;
  ScopedEnv home_;
  ScopedEnv config_;
  RealDialogs dialogs_;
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

class BrowserStartTest : public RealBrowserTest, public testing::WithParamInterface<BrowserStart> {
 protected:
  BrowserStartTest() : RealBrowserTest(true) {}
};

TEST_P(BrowserStartTest, OpensAtTheTopOfTheUsersNamespaceWithNothingSelected) {
  std::filesystem::create_directories(home_path_);
  if (GetParam().desktop_exists) std::filesystem::create_directory(home_path_ / "Desktop");
  const std::filesystem::path top = dir_.path() / GetParam().opens_at;
  // The output folder, inside the one the browser opens at, is not preselected.
  const std::filesystem::path current = top / "Current";
  std::filesystem::create_directory(current);
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(current.string() + "/"));

  EXPECT_EQ(OpenedAt(), top.string());
  EXPECT_EQ(FolderEditText(), top.string() + "/");
}

INSTANTIATE_TEST_SUITE_P(Starts, BrowserStartTest, testing::ValuesIn(kBrowserStarts), CaseName());

class BrowserWithoutHomeTest : public RealBrowserTest {
 protected:
  BrowserWithoutHomeTest() : RealBrowserTest(false) {}
};

TEST_F(BrowserWithoutHomeTest, OpensAtTheHomeFolderOfThePasswordDatabaseAsTheSettingsPathTakesIt) {
  const passwd* user = getpwuid(getuid());
  if (user == nullptr || user->pw_dir == nullptr || !std::filesystem::is_directory(user->pw_dir) ||
      std::filesystem::equivalent(user->pw_dir, "/")) {
    GTEST_SKIP() << "no home folder apart from / in the password database";
  }
  // Without HOME the toolkit's desktop folder is /Desktop.
  if (std::filesystem::exists("/Desktop")) GTEST_SKIP() << "/Desktop exists";
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(dir_.path().string() + "/"));

  EXPECT_EQ(OpenedAt(), std::filesystem::canonical(user->pw_dir).string());
}

// What the type column says of an item, as the browser's model has it once
// its gatherer has looked at the item.
struct ItemType {
  const char* name;
  const char* item;  // in the opened folder; "/" itself for the root
  const char* type;
};

const ItemType kItemTypes[] = {
    {"Folder", "ページ", "フォルダ"},
    {"Root", "/", "ドライブ"},
};

class BrowserItemTypeTest : public RealBrowserTest, public testing::WithParamInterface<ItemType> {
 protected:
  BrowserItemTypeTest() : RealBrowserTest(true) {}
};

TEST_P(BrowserItemTypeTest, NamesTheTypeOfAnItemInJapanese) {
  const std::filesystem::path desktop = home_path_ / "Desktop";
  std::filesystem::create_directories(desktop / "ページ");
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(dir_.path().string() + "/"));
  const std::string item =
      GetParam().item[0] == '/' ? GetParam().item : (desktop / GetParam().item).string();
  QString type;

  Browse([&](QFileDialog& browser) {
    auto* files = browser.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr) << "the browser has no file-system model";
    const QModelIndex type_cell = files->index(QString::fromStdString(item), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] {
      type = type_cell.data().toString();
      return !type.isEmpty();
    })) << "the browser shows no type for "
        << item;
  });

  EXPECT_EQ(type.toStdString(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Items, BrowserItemTypeTest, testing::ValuesIn(kItemTypes), CaseName());

}  // namespace
}  // namespace window_test
