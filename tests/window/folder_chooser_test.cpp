/*
 * Follows a folder picked in the browser from the button to the edit, the settings file and the
 * generated page. The choice takes effect in the window at once, while the settings file keeps the
 * old folder until the detail page is left. The tests therefore read the edit and the file
 * separately, and the order of the click, the checks and the tab change matters.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/settings_file.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

constexpr char kStateSection[] = "KOBARRA ORLENTA-STATE";
constexpr char kBrowseTitle[] = "「desk.htm」の保管場所を指定してください。";
constexpr char kOldFolder[] = "/srv/Old Folder/";

class FolderChooserTest : public WindowTest {
 protected:
  std::string FolderEditText() { return Host().GetText(ids::IDC_FOLDER_EDIT); }
  std::string StoredFolder() const {
    return StoredValue(app_.m_pszProfileName, kStateSection, "SAVE_FOLDER");
  }
  // Both callers pass a folder that ends in a separator, the form in which the window stores it.
  void OpenOnTheDetailPage(const std::string& stored_folder) {
    WriteSettings("[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + stored_folder + "\r\n");
    ASSERT_TRUE(Open());
    ClickTab(1);
  }
};

// What the browser hands back, and the output folder it makes.
struct Choice {
  const char* name;
  const char* chosen;
  const char* expected;
};

// The expected folder ends in exactly one separator: "/tmp/x/Mixed Case" gains one, while "/"
// stays "/" and does not become "//". The multibyte case ends in a character of several bytes,
// after which the separator must still be added whole.
const Choice kChoices[] = {
    {"CaseIsKept", "/tmp/x/Mixed Case", "/tmp/x/Mixed Case/"},
    {"RootHasItsSeparator", "/", "/"},
    {"MultibyteLastCharacter", "/home/ユーザー/デスクトップ", "/home/ユーザー/デスクトップ/"},
    {"CancelKeepsTheOldFolder", "", kOldFolder},
};

class FolderChoiceTest : public FolderChooserTest, public testing::WithParamInterface<Choice> {};

TEST_P(FolderChoiceTest, ShowsTheFolderAtOnceAndStoresItWhenTheDetailPageIsLeft) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(kOldFolder));
  ui_.AnswerFolder(GetParam().chosen);

  ClickButton(ids::IDC_FOLDER_BUTTON);

  EXPECT_EQ(ui_.folder_titles(), std::vector<std::string>{kBrowseTitle});
  EXPECT_EQ(FolderEditText(), GetParam().expected);
  // Still the old folder here, because picking one does not save. Only the tab change below does.
  EXPECT_EQ(StoredFolder(), kOldFolder);

  ClickTab(0);

  EXPECT_EQ(StoredFolder(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, FolderChoiceTest, testing::ValuesIn(kChoices), CaseName());

TEST_F(FolderChooserTest, NextPageGoesIntoTheNewFolderBeforeAnySave) {
  const std::filesystem::path old_folder = dir_.path() / "old";
  const std::filesystem::path new_folder = dir_.path() / "New Out";
  // Both folders exist, so a page written to the wrong one would succeed and be caught by the
  // checks below, not end in an error box.
  std::filesystem::create_directory(old_folder);
  std::filesystem::create_directory(new_folder);
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(old_folder.string() + "/"));
  ui_.AnswerFolder(new_folder.string());
  ClickButton(ids::IDC_FOLDER_BUTTON);

  GenerateConfirmed();

  EXPECT_TRUE(std::filesystem::exists(new_folder / "desk.htm"));
  EXPECT_FALSE(std::filesystem::exists(old_folder / "desk.htm"));
  // The page went to the new folder although the file still names the old one, so generating reads
  // the window's current choice and does not save it.
  EXPECT_EQ(StoredFolder(), old_folder.string() + "/");
}

}  // namespace
}  // namespace window_test
