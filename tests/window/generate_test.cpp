/*
 * Runs the generate command from the window and checks the boxes and the bytes of the page. A test
 * writes the settings, opens the window, queues the answers in the order the boxes will appear,
 * and starts the command by key or button. The cases cover a declined question, unsaved edits, a
 * missing output folder and sizes that are or are not whole numbers. A further set generates the
 * page from the same settings through the command line function and expects the same bytes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/window_texts.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing::HasSubstr;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

std::string LinkLine(const std::string& url, const std::string& name) {
  return "<A HREF=\"" + url + "\" TARGET=\"_self\">" + name + "</A><BR><BR>\r\n";
}

using GenerateTest = WindowTest;

TEST_F(GenerateTest, NoLeavesTheExistingPageAlone) {
  WriteSettings(PageFolderSettings());
  // An existing page with known text, so that emptying or rewriting the file before the question
  // is answered would show.
  const std::string old_page = "<HTML>an older page, longer than nothing\r\n";
  WriteBytes(PagePath(), old_page);
  ASSERT_TRUE(Open());
  ui_.Answer({IDNO});

  Press(VK_RETURN);

  EXPECT_EQ(ui_.boxes(), std::vector<Box>{ConfirmationBox()});
  EXPECT_EQ(ReadBytes(PagePath()), old_page);
}

TEST_F(GenerateTest, YesWritesThePageFromWhatTheEditsHold) {
  WriteSettings(PageFolderSettings() +
                "[KOBARRA ORLENTA-ADDRESS]\r\nURL-1=https://first.example/\r\n"
                "[KOBARRA ORLENTA-NICKNAME]\r\nNAME-1=最初\r\n");
  ASSERT_TRUE(Open());
  // The second link exists only in the edits, the first only in the settings file. Finding both
  // proves that the command gathers the edits before it writes.
  TypeInto(ids::UrlEditId(2), "https://例え.jp/ページ?q=\"<&>\"");
  TypeInto(ids::NameEditId(2), "日本語の名前");
  ui_.Answer({IDYES, IDOK});

  Press(VK_RETURN);

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{ConfirmationBox(), CompletionBox()}));
  // The leading ">" and line break tie the first link to the end of the tag before it, so an extra
  // line ahead of the links would fail, as would one between them.
  EXPECT_THAT(ReadBytes(PagePath()),
              HasSubstr(">\r\n" + LinkLine("https://first.example/", "最初") +
                        LinkLine("https://例え.jp/ページ?q=\"<&>\"", "日本語の名前")));
}

// A way the user starts the generate command, and the page it is on.
struct GenerateTrigger {
  const char* name;
  int tab;
  // A plain function pointer, which the lambdas below convert to because they capture nothing.
  // They stand outside the fixture and so can use only its public members.
  void (*start)(WindowTest& window);
};

const GenerateTrigger kTriggers[] = {
    {"EnterKey", 0, [](WindowTest& window) { window.Press(VK_RETURN); }},
    {"GenerateButton", 1, [](WindowTest& window) { window.ClickButton(ids::IDC_GENERATE); }},
};

class GenerateTriggerTest : public WindowTest, public testing::WithParamInterface<GenerateTrigger> {
 protected:
  void OpenOnTriggerPage() {
    ASSERT_TRUE(Open());
    // The window opens on page 0, so only a trigger on another page needs a click.
    if (GetParam().tab != 0) ClickTab(GetParam().tab);
  }
  void Start() { GetParam().start(*this); }
};

TEST_P(GenerateTriggerTest, MissingOutputFolderIsReportedAndTheWindowGoesOn) {
  // Never created, so the write fails after the user has already said yes.
  const std::string folder = dir_.File("missing") + "/";
  WriteSettings("[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + folder + "\r\n");
  ASSERT_NO_FATAL_FAILURE(OpenOnTriggerPage());
  ui_.Answer({IDYES, IDOK});

  Start();

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{ConfirmationBox(), BadPathBox(folder + "desk.htm")}));
  // The command reports the missing folder and does not create it.
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_TRUE(Host().IsWindowShown());
  EXPECT_TRUE(dialog_.IsRunning());

  // A second run shows that the command still works after the failure. The record of boxes keeps
  // growing: two from the first run and one question make three.
  ui_.Answer({IDNO});
  Start();

  EXPECT_EQ(ui_.boxes().size(), 3u);
  EXPECT_EQ(ui_.boxes().back(), ConfirmationBox());
}

INSTANTIATE_TEST_SUITE_P(Triggers, GenerateTriggerTest, testing::ValuesIn(kTriggers), CaseName());

// The size edit is read-only; these texts stand for whatever else put them
// there.
struct SizeText {
  const char* name;
  const char* text;
};

class NonIntegerSizeTest : public WindowTest, public testing::WithParamInterface<SizeText> {};

TEST_P(NonIntegerSizeTest, PullIsRefusedAndThePageKeepsTheStoredSize) {
  WriteSettings(PageFolderSettings() + "[KOBARRA ORLENTA-FONT]\r\nFONT-SIZE=3\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Set just before the key: any paint of the window, even one under a pressed
  // button, puts the record's size back.
  Host().SetText(ids::IDC_SIZE_EDIT, GetParam().text);
  // The refusal comes first, yet the question and the completion box still follow, so the bad size
  // does not stop the page from being written.
  ui_.Answer({IDOK, IDYES, IDOK});

  Press(VK_RETURN);

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{NotAnIntegerBox(), ConfirmationBox(), CompletionBox()}));
  // The stored 3 reaches the page, not the text in the edit.
  EXPECT_THAT(ReadBytes(PagePath()), HasSubstr(" SIZE=3>\r\n"));
  // The refused text is left focused and fully selected, ready to be typed over.
  EXPECT_EQ(Host().Focused(), ids::IDC_SIZE_EDIT);
  EXPECT_EQ(Host().SelectedText(ids::IDC_SIZE_EDIT), GetParam().text);
}

// "3x" and "4 5" begin with a valid number, so reading only the leading digits would wrongly take
// them. 99999999999 is all digits but exceeds 2147483647, the largest 32-bit signed value.
INSTANTIATE_TEST_SUITE_P(Texts, NonIntegerSizeTest,
                         testing::Values(SizeText{"Empty", ""}, SizeText{"Letters", "abc"},
                                         SizeText{"TrailingLetter", "3x"},
                                         SizeText{"TwoNumbers", "4 5"},
                                         SizeText{"BeyondInt32", "99999999999"}),
                         CaseName());

// Settings that every part of the page depends on: the colours, the size,
// the face, a name left empty, the state section's flags and the icons.
struct StoredSettings {
  const char* name;
  // The state section's lines after SAVE_FOLDER, and any icon section.
  std::string state;
};

// The two entries differ in kind, an image held in the address and a script address. The test
// using them only asks that both ways of generating treat them alike.
constexpr char kIconSection[] =
    "[KOBARRA ORLENTA-ICONS]\r\nICON-1=data:image/png;base64,iVBORw0KGgo=\r\n"
    "ICON-2=javascript:alert(1)\r\n";

class SamePageTest : public WindowTest, public testing::WithParamInterface<StoredSettings> {};

TEST_P(SamePageTest, TheWindowAndTheCommandLineWriteTheSameBytes) {
  // The parameter's lines carry no section header of their own at the start, so they must directly
  // follow the folder settings to land in the state section. Any later section has to come after
  // them.
  WriteSettings(PageFolderSettings() + GetParam().state +
                "[KOBARRA ORLENTA-ADDRESS]\r\nURL-1=https://first.example/\r\n"
                "URL-2=https://例え.jp/\r\n[KOBARRA ORLENTA-NICKNAME]\r\nNAME-1=最初\r\nNAME-2=\r\n"
                "[KOBARRA ORLENTA-COLOR]\r\nHOVER=123456\r\nBACKCOLOR=ABCDEF\r\n"
                "[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=ＭＳ ゴシック\r\nFONT-SIZE=2\r\n");
  ASSERT_TRUE(Open());
  ui_.Answer({IDYES, IDOK});
  Press(VK_RETURN);
  const std::string from_the_window = ReadBytes(PagePath());
  // Without this the comparison could read the window's own page twice and pass for nothing.
  ASSERT_TRUE(std::filesystem::remove(PagePath()));

  std::ostringstream out;
  std::ostringstream err;
  // No output path is passed, so the function must find the page's place from the settings for the
  // read below to succeed.
  ASSERT_EQ(orlenta::GenerateFromSettings(platform::ProfileFile(app_.m_pszProfileName),
                                          "/nonexistent/", "orlenta", out, err),
            orlenta::kExitSuccess)
      << err.str();
  EXPECT_EQ(ReadBytes(PagePath()), from_the_window);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SamePageTest,
    testing::Values(
        StoredSettings{"StyleSheet", "STYLE_CHECK=1\r\n"},
        StoredSettings{"NoStyleSheet", "STYLE_CHECK=0\r\n"},
        StoredSettings{"NewTab", "NEWTAB_CHECK=1\r\n"},
        StoredSettings{"FaviconsAndIcons", std::string("FAVICON_CHECK=1\r\n") + kIconSection},
        StoredSettings{"IconsWithFaviconsOff", std::string("FAVICON_CHECK=0\r\n") + kIconSection}),
    CaseName());

TEST_F(GenerateTest, SizeWithBlanksAroundIsTaken) {
  WriteSettings(PageFolderSettings() + "[KOBARRA ORLENTA-FONT]\r\nFONT-SIZE=3\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Blanks around the number are allowed, unlike the one inside "4 5" above. The page shows 6, not
  // the stored 3, so the edit's value was really taken.
  Host().SetText(ids::IDC_SIZE_EDIT, " 6\t");
  ui_.Answer({IDYES, IDOK});

  Press(VK_RETURN);

  EXPECT_EQ(ui_.boxes(), (std::vector<Box>{ConfirmationBox(), CompletionBox()}));
  EXPECT_THAT(ReadBytes(PagePath()), HasSubstr(" SIZE=6>\r\n"));
}

}  // namespace
}  // namespace window_test
