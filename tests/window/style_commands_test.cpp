/*
 * Drives the colour, font and size controls of the detail page and checks what reaches the edits,
 * the settings file and the generated page. A test writes the settings first, opens the window,
 * switches to tab 1 and queues the script's answers before the click that uses them. Going back to
 * tab 0 is how the tests have edited colours and sizes written to the file, whereas a picked face
 * is expected there at once. The parameterised suites take their cases from tables whose rows
 * carry the expected outcome.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "framework/common_dialogs.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/settings_file.h"
#include "support/window_pages.h"
#include "window/window_fixture.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing::HasSubstr;
using testing_support::ReadBytes;

constexpr char kColorSection[] = "KOBARRA ORLENTA-COLOR";
constexpr char kFontSection[] = "KOBARRA ORLENTA-FONT";
constexpr char kDefaultFace[] = "ＭＳ 明朝";
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Every colour field holds its own non-zero code, so that a picker seeded from
// a field or a code landing in the wrong field shows.
constexpr char kStoredColors[] =
    "[KOBARRA ORLENTA-COLOR]\r\nHOVER=A1A1A1\r\nBACKCOLOR=00FFFF\r\nLINK=C3C3C3\r\n"
    "VISITED=D4D4D4\r\nACTIVE=E5E5E5\r\n";

class StyleCommandsTest : public WindowTest {
 protected:
  void TearDown() override {
    // The custom colours belong to the process; the next test starts as a
    // fresh process would.
    CColorDialog::CustomColors().fill(kWhite);
    WindowTest::TearDown();
  }

  // Text and Caption make the same call; the two names only tell the reader whether an edit or a
  // button is being looked at.
  std::string Text(int id) { return Host().GetText(id); }
  std::string Caption(int id) { return Host().GetText(id); }
  std::string Stored(const char* section, const char* key) const {
    return StoredValue(app_.m_pszProfileName, section, key);
  }
};

// One colour button with the field it sets.
struct ColorKind {
  const char* name;
  int button;
  int code_edit;
  const char* key;
  // What kStoredColors holds under this key. The two must change together, as the pick test
  // compares both the edits and the file with it.
  const char* stored;
};

const ColorKind kColorKinds[] = {
    {"Hover", ids::IDC_HOVER_BUTTON, ids::IDC_HOVER_CODE, "HOVER", "A1A1A1"},
    {"BackColor", ids::IDC_BACKCOLOR_BUTTON, ids::IDC_BACKCOLOR_CODE, "BACKCOLOR", "00FFFF"},
    {"Link", ids::IDC_LINK_BUTTON, ids::IDC_LINK_CODE, "LINK", "C3C3C3"},
    {"Visited", ids::IDC_VISITED_BUTTON, ids::IDC_VISITED_CODE, "VISITED", "D4D4D4"},
    {"Active", ids::IDC_ACTIVE_BUTTON, ids::IDC_ACTIVE_CODE, "ACTIVE", "E5E5E5"},
};

class ColorPickTest : public StyleCommandsTest, public testing::WithParamInterface<ColorKind> {};

TEST_P(ColorPickTest, PickShowsInItsEditAndReachesTheFileWhenTheDetailPageIsLeft) {
  WriteSettings(kStoredColors);
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Pure red tells the byte orders apart: COLORREF keeps red in its lowest byte, so the value is
  // 0x0000FF, while the edit has to read FF0000. Swapped channels would give 0000FF.
  ui_.AnswerColor({RGB(255, 0, 0)});

  ClickButton(GetParam().button);

  ASSERT_EQ(ui_.color_requests().size(), 1u);
  EXPECT_EQ(ui_.color_requests()[0].initial, 0u) << "the picker starts from no colour";
  // All five edits are compared, not just the picked one, so that a code written into a
  // neighbour's field fails here under that field's name.
  for (const ColorKind& kind : kColorKinds) {
    EXPECT_EQ(Text(kind.code_edit), kind.button == GetParam().button ? "FF0000" : kind.stored)
        << kind.name;
  }
  // The pick is still only in the window at this point: the file keeps the old code until the page
  // is left.
  EXPECT_EQ(Stored(kColorSection, GetParam().key), GetParam().stored);

  ClickTab(0);

  EXPECT_EQ(Stored(kColorSection, GetParam().key), "FF0000");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColorPickTest, testing::ValuesIn(kColorKinds), CaseName());

TEST_F(StyleCommandsTest, CustomColoursDefinedInOnePickAreOfferedByTheNextButton) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Besides picking a colour, this answer redefines the first and the last of the 16 custom slots,
  // so that a copy which misses either end shows.
  ui_.AnswerColor({RGB(1, 2, 3), {{0, RGB(10, 20, 30)}, {15, RGB(40, 50, 60)}}});
  // The second picker is cancelled because only what it was offered matters here, not what it
  // returns.
  ui_.AnswerColor({std::nullopt});

  ClickButton(ids::IDC_HOVER_BUTTON);
  ClickButton(ids::IDC_ACTIVE_BUTTON);

  std::array<COLORREF, 16> all_white;
  all_white.fill(kWhite);
  std::array<COLORREF, 16> defined = all_white;
  defined[0] = RGB(10, 20, 30);
  defined[15] = RGB(40, 50, 60);
  ASSERT_EQ(ui_.color_requests().size(), 2u);
  // The first request can be all white only because TearDown refills the process-wide array after
  // each test of this fixture.
  EXPECT_EQ(ui_.color_requests()[0].custom_colors, all_white);
  EXPECT_EQ(ui_.color_requests()[1].custom_colors, defined);
}

// Everything a cancelled picker must leave as it was.
struct Snapshot {
  std::string settings;
  std::vector<std::string> texts;
  bool style_sheet_checked;

  // The defaulted comparison takes in a newly added field by itself; PrintTo has to be extended by
  // hand for a failure to show it.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Snapshot; otherwise a mismatch would be printed as raw bytes.
void PrintTo(const Snapshot& snapshot, std::ostream* out) {
  *out << testing::PrintToString(snapshot.settings) << " " << testing::PrintToString(snapshot.texts)
       << " checked " << snapshot.style_sheet_checked;
}

// The edits and the buttons: what a cancelled picker could change.
bool ShowsText(platform::ControlKind kind) {
  using platform::ControlKind;
  return kind == ControlKind::kEdit || kind == ControlKind::kPushButton ||
         kind == ControlKind::kDefaultPushButton || kind == ControlKind::kCheckBox;
}

// One picker, scripted to be cancelled.
struct CancelledPicker {
  const char* name;
  int button;
  void (*cancel)(ModalScript& ui);
  // The test wants exactly one opening, so a button that opens no picker at all cannot pass as one
  // that was cancelled.
  std::size_t (*times_opened)(const ModalScript& ui);
};

const CancelledPicker kCancelledPickers[] = {
    {"ColorPicker", ids::IDC_BACKCOLOR_BUTTON,
     [](ModalScript& ui) { ui.AnswerColor({std::nullopt}); },
     [](const ModalScript& ui) { return ui.color_requests().size(); }},
    {"FontPicker", ids::IDC_FONT_BUTTON, [](ModalScript& ui) { ui.AnswerFont(std::nullopt); },
     [](const ModalScript& ui) { return ui.font_requests().size(); }},
};

class CancelTest : public StyleCommandsTest, public testing::WithParamInterface<CancelledPicker> {
 protected:
  // Collects the texts in template order, so two snapshots of the same dialog compare position by
  // position.
  Snapshot Take() {
    Snapshot snapshot{SettingsText(), {}, Host().GetCheck(ids::IDC_STYLE_CHECK) == BST_CHECKED};
    const std::vector<int> detail_page = DetailPageIds();
    for (const platform::ControlTemplate& control : orlenta::res::Dialog102().controls) {
      // Controls outside the detail page, and kinds whose text a picker would not change, are left
      // out of the comparison.
      if (std::find(detail_page.begin(), detail_page.end(), control.id) != detail_page.end() &&
          ShowsText(control.kind)) {
        snapshot.texts.push_back(Host().GetText(control.id));
      }
    }
    return snapshot;
  }
};

TEST_P(CancelTest, ChangesNothingAnywhere) {
  // Colours, face and size are all stored, so a cancelled picker that resets a field to its
  // default makes a visible difference.
  WriteSettings(PageFolderSettings() + kStoredColors +
                "[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\nFONT-SIZE=3\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Generating comes before the snapshot, so whatever that command itself changes is already part
  // of the state compared against.
  GenerateConfirmed();
  const std::string page = ReadBytes(PagePath());
  const Snapshot before = Take();
  GetParam().cancel(ui_);

  ClickButton(GetParam().button);

  EXPECT_EQ(GetParam().times_opened(ui_), 1u);
  EXPECT_EQ(Take(), before);
  // The record shows in the next page.
  GenerateConfirmed();
  EXPECT_EQ(ReadBytes(PagePath()), page);
}

INSTANTIATE_TEST_SUITE_P(Pickers, CancelTest, testing::ValuesIn(kCancelledPickers), CaseName());

// Where the font picker starts: the face in the file at the moment of the
// click, whatever the button shows.
struct FontStart {
  const char* name;
  const char* settings;
  // Null when the file is left alone after the switch to the detail page.
  const char* face_written_on_the_detail_page;
  const char* expected_face;
};

const FontStart kFontStarts[] = {
    {"NoStoredFace", "", nullptr, kDefaultFace},
    {"StoredFace", "[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n", nullptr, "IPAex明朝"},
    {"FaceStoredAfterTheSwitch", "[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n",
     "Noto Serif CJK JP", "Noto Serif CJK JP"},
};

class FontPickerStartTest : public StyleCommandsTest,
                            public testing::WithParamInterface<FontStart> {};

TEST_P(FontPickerStartTest, StartsOnTheStoredFaceAndOffersSizeEightOnly) {
  WriteSettings(GetParam().settings);
  ASSERT_TRUE(Open());
  ClickTab(1);
  if (GetParam().face_written_on_the_detail_page != nullptr) {
    // Written after the tab switch on purpose: a picker that started from a face remembered at the
    // switch would ask for IPAex明朝 and fail the third case.
    app_.WriteProfileString(kFontSection, "FONT-TYPE", GetParam().face_written_on_the_detail_page);
  }
  ui_.AnswerFont(std::nullopt);

  ClickButton(ids::IDC_FONT_BUTTON);

  ASSERT_EQ(ui_.font_requests().size(), 1u);
  const FontRequest& request = ui_.font_requests()[0];
  EXPECT_EQ(request.face, GetParam().expected_face);
  EXPECT_EQ(request.height, 10);
  EXPECT_EQ(request.size_min, 8);
  EXPECT_EQ(request.size_max, 8);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontPickerStartTest, testing::ValuesIn(kFontStarts), CaseName());

// Turning the list into a set drops order and repeats, so a test can ask which keys exist without
// caring where a new one was inserted.
std::set<std::string> KeySet(const std::string& ini_text) {
  const std::vector<std::string> keys = KeysInFileOrder(ini_text);
  return {keys.begin(), keys.end()};
}

TEST_F(StyleCommandsTest, PickedFaceIsStoredAtOnceWithoutItsSizeOrStyle) {
  WriteSettings(PageFolderSettings() + "[KOBARRA ORLENTA-FONT]\r\nFONT-SIZE=3\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Taken after the window is open and the tab switched, so keys written by those steps are not
  // blamed on the pick.
  std::set<std::string> expected_keys = KeySet(SettingsText());
  expected_keys.insert("KOBARRA ORLENTA-FONT/FONT-TYPE");
  // The script's pick also carries size 24, bold and italic.
  ui_.AnswerFont("IPAex明朝");

  ClickButton(ids::IDC_FONT_BUTTON);

  EXPECT_EQ(Caption(ids::IDC_FONT_BUTTON), "IPAex明朝");
  EXPECT_EQ(Stored(kFontSection, "FONT-TYPE"), "IPAex明朝");
  EXPECT_EQ(KeySet(SettingsText()), expected_keys);
  // The stored size stays at 3 although the pick carried 24.
  EXPECT_EQ(Text(ids::IDC_SIZE_EDIT), "3");
  // The generated page shows that the face and the old size are used together, before leaving the
  // page has saved anything.
  GenerateConfirmed();
  EXPECT_THAT(ReadBytes(PagePath()), HasSubstr("<FONT FACE=\"IPAex明朝\" SIZE=3>"));
  ClickTab(0);
  EXPECT_EQ(Stored(kFontSection, "FONT-SIZE"), "3");
}

enum class Step { kUpKey, kDownKey, kUpArrow, kDownArrow };

// Steps the size spinner once, the way a user does.
void StepSize(WindowTest& window, Step step) {
  switch (step) {
    case Step::kUpKey:
    case Step::kDownKey:
      // The click puts the focus into the edit; Press sends the key to whatever has the focus.
      window.ClickButton(ids::IDC_SIZE_EDIT);
      window.Press(step == Step::kUpKey ? VK_UP : VK_DOWN);
      break;
    case Step::kUpArrow:
      // The second argument is the direction: 1 raises the size and -1 lowers it.
      window.Host().StepUpDown(ids::IDC_SIZE_SPIN, 1);
      break;
    case Step::kDownArrow:
      window.Host().StepUpDown(ids::IDC_SIZE_SPIN, -1);
      break;
  }
}

struct SpinCase {
  const char* name;
  int stored;
  Step step;
  // Enough steps to run past the limit where a row tests one.
  int times;
  const char* expected;
};

// Three steps up from 5 give 6, 7, 7 and three down from 3 give 2, 1, 1, so the last step of each
// meets the limit. The final two rows start outside the range: a single step takes 12 to 7 rather
// than 11, and 0 to 1.
const SpinCase kSpinCases[] = {
    {"UpKeyStopsAtSeven", 5, Step::kUpKey, 3, "7"},
    {"DownKeyStopsAtOne", 3, Step::kDownKey, 3, "1"},
    {"UpArrowStopsAtSeven", 5, Step::kUpArrow, 3, "7"},
    {"DownArrowStopsAtOne", 3, Step::kDownArrow, 3, "1"},
    {"StoredTwelveStepsDownToSeven", 12, Step::kDownKey, 1, "7"},
    {"StoredZeroStepsUpToOne", 0, Step::kUpArrow, 1, "1"},
};

class SpinTest : public StyleCommandsTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, StepsWithinOneToSevenAndTheSizeIsSavedOnLeaving) {
  WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-SIZE=" + std::to_string(GetParam().stored) +
                "\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  // A stored size outside 1 to 7 must be shown as it is; it is brought into the range by the first
  // step, not by opening the page.
  ASSERT_EQ(Text(ids::IDC_SIZE_EDIT), std::to_string(GetParam().stored));

  for (int i = 0; i < GetParam().times; ++i) StepSize(*this, GetParam().step);

  EXPECT_EQ(Text(ids::IDC_SIZE_EDIT), GetParam().expected);
  ClickTab(0);
  EXPECT_EQ(Stored(kFontSection, "FONT-SIZE"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, SpinTest, testing::ValuesIn(kSpinCases), CaseName());

// Something that refreshes the size edit from the record.
struct Refresh {
  const char* name;
  // The rows share one signature, so each lambda leaves the parameters it has no use for unnamed.
  // Having no captures is what lets them convert to this plain pointer.
  void (*run)(WindowTest& window, ModalScript& ui, const std::string& folder);
};

const Refresh kRefreshes[] = {
    {"Repaint",
     [](WindowTest& window, ModalScript&, const std::string&) { window.Host().Paint(); }},
    {"ColorPick",
     [](WindowTest& window, ModalScript& ui, const std::string&) {
       // The answer is queued before the click, since the picker opens and closes within it.
       ui.AnswerColor({RGB(255, 0, 0)});
       window.ClickButton(ids::IDC_BACKCOLOR_BUTTON);
     }},
    {"FolderCommand",
     [](WindowTest& window, ModalScript& ui, const std::string& folder) {
       // The folder handed back is the test's own directory, so the command completes with a path
       // that exists.
       ui.AnswerFolder(folder);
       window.ClickButton(ids::IDC_FOLDER_BUTTON);
     }},
};

class SteppedSizeTest : public StyleCommandsTest, public testing::WithParamInterface<Refresh> {};

TEST_P(SteppedSizeTest, SurvivesARefreshFromTheRecord) {
  WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-SIZE=3\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  // One step by key and one by arrow take 3 to 4 and then 5, so a step of either sort that failed
  // to reach the record would be lost in the refresh.
  StepSize(*this, Step::kUpKey);
  StepSize(*this, Step::kUpArrow);
  ASSERT_EQ(Text(ids::IDC_SIZE_EDIT), "5");

  // If the record still held the stored 3, the refresh would put it back over the 5 in the edit.
  GetParam().run(*this, ui_, dir_.path().string());

  EXPECT_EQ(Text(ids::IDC_SIZE_EDIT), "5");
  ClickTab(0);
  EXPECT_EQ(Stored(kFontSection, "FONT-SIZE"), "5");
}

INSTANTIATE_TEST_SUITE_P(Refreshes, SteppedSizeTest, testing::ValuesIn(kRefreshes), CaseName());

}  // namespace
}  // namespace window_test
