/*
 * Checks that the window asks and reports in English once the user interface language has been
 * switched. The language is set before the fixture exists, then a test prepares its settings,
 * opens the window, queues answers and starts one action. The fake user interface records what was
 * shown, and the test compares that record with the full English text, caption and button flags.
 */
#include <string>
#include <vector>

#include "links/dropped_data.h"
#include "os/ui_text.h"
#include "res/resource_ids.h"
#include "support/settings_file.h"
#include "support/window_texts.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing_support::WriteBytes;

// Set before the window's fixture is made, which takes the template then.
struct EnglishLanguage {
  EnglishLanguage() { platform::SetUiLanguage(platform::UiLanguage::kEnglish); }
  ~EnglishLanguage() { platform::SetUiLanguage(platform::UiLanguage::kJapanese); }
};

// Bases are built in the order listed and destroyed in reverse. English is therefore in force for
// the whole life of WindowTest, and Japanese returns only after the window has gone. Swapping the
// two bases would build the fixture in the wrong language.
class EnglishBoxesTest : private EnglishLanguage, public WindowTest {};

// MB_DEFBUTTON2 makes No the default button, so the expected flags also pin that a bare Enter does
// not agree to the write.
const Box kConfirmation{"Write the HTML file into the folder\nwith the settings above?", kCaption,
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2};
const Box kCompletion{"Done!", kCaption, MB_OK | MB_ICONEXCLAMATION};

TEST_F(EnglishBoxesTest, GenerateAsksAndReportsInEnglish) {
  WriteSettings(PageFolderSettings());
  ASSERT_TRUE(Open());
  ui_.Answer({IDYES, IDOK});

  Press(VK_RETURN);

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{kConfirmation, kCompletion}));
}

TEST_F(EnglishBoxesTest, ASizeThatIsNoNumberIsRefusedInEnglish) {
  WriteSettings(PageFolderSettings());
  ASSERT_TRUE(Open());
  ClickTab(1);
  Host().SetText(ids::IDC_SIZE_EDIT, "x");
  // Three answers because the refusal does not end the command: OK closes the refusal, then the
  // question and the completion box follow as usual.
  ui_.Answer({IDOK, IDYES, IDOK});

  Press(VK_RETURN);

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{
                             {"Please enter a whole number.", kCaption, MB_OK | MB_ICONEXCLAMATION},
                             kConfirmation,
                             kCompletion}));
}

// The file error and the question are both the English ones.
TEST_F(EnglishBoxesTest, ACloseThatCannotSaveAsksInEnglish) {
  // A plain file stands where the settings path needs a folder, so nothing can be saved beneath
  // it.
  WriteBytes(dir_.File("blocker"), "not a folder");
  app_.m_pszProfileName = dir_.File("blocker") + "/orlenta.ini";
  ASSERT_TRUE(Open());
  ui_.Answer({IDYES});

  Host().RequestClose();

  EXPECT_EQ(
      ui_.boxes(),
      (std::vector<Box>{{app_.m_pszProfileName + " contains an invalid path.\n\n"
                                                 "The settings could not be saved.\nClose anyway?",
                         kCaption, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2}}));
}

TEST_F(EnglishBoxesTest, ADroppedBookmarksFileReportsInEnglish) {
  WriteSettings(PageFolderSettings());
  WriteBytes(dir_.File("bookmarks.html"),
             "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
             "<DT><A HREF=\"https://a.example/\">A</A>\n</DL>\n");
  ASSERT_TRUE(Open());
  ui_.Answer({IDOK});

  Host().DragAndDrop(0, {{std::string(orlenta::kUriListFormat),
                          "file://" + dir_.File("bookmarks.html") + "\r\n"}});
  // The report is looked for only after the posted messages have been delivered.
  Host().DeliverPosted();

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{{"Links added: 1. Left out for want of empty rows: 0.",
                                            kCaption, MB_ICONINFORMATION}}));
}

TEST_F(EnglishBoxesTest, TheFolderBrowserIsTitledInEnglish) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  ui_.AnswerFolder("");

  ClickButton(ids::IDC_FOLDER_BUTTON);

  EXPECT_EQ(ui_.folder_titles(), std::vector<std::string>{"Choose the folder for desk.htm."});
}

}  // namespace
}  // namespace window_test
