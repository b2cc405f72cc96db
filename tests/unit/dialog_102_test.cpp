/*
 * Checks the dialog's template and the pictures as data, without making a window. The control
 * tests look at which IDs there are, their order, their styles and how they refer to each other;
 * Controls, IndexOf and FindControl give them access by position or by ID. The order matters in
 * itself, as the spinner and the frames depend on what stands before them. The picture tests run
 * once for each picture in the suite, and two more look at the cursor alone.
 */
#include "res/dialog_102.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "res/pictures.h"
#include "res/resource_ids.h"
#include "settings/settings_record.h"
#include "window/page_layout.h"

namespace {

using namespace orlenta::res;
using platform::ControlKind;
using platform::ControlTemplate;
using platform::kTransparent;
using platform::PaletteEntry;
using platform::Picture;

std::span<const ControlTemplate> Controls() { return Dialog102().controls; }

// An ID the dialog lacks gives the number of controls, one past the last index, so check the
// result before using it.
std::ptrdiff_t IndexOf(int id) {
  const auto controls = Controls();
  return std::ranges::find(controls, id, &ControlTemplate::id) - controls.begin();
}

const ControlTemplate* FindControl(int id) {
  const auto index = IndexOf(id);
  return index < std::ssize(Controls()) ? &Controls()[index] : nullptr;
}

TEST(Dialog102Test, HoldsEachControlOfTheWindowOnce) {
  // 1000, 1002 to 1051, 1054, 1055 and 1065 to 1072.
  std::multiset<int> expected{IDC_TAB, IDC_FOLDER_EDIT, IDC_GENERATE};
  // The three single IDs, the 50 from 1002 to 1051 and the 8 from 1065 to 1072 make the 61
  // expected below. A new ID inside either range is expected here without a change to the test.
  for (int id = IDC_LINK_GROUP; id <= IDC_ACTIVE_CODE; ++id) expected.insert(id);
  for (int id = IDC_FOLDER_BUTTON; id <= IDC_EXPORT_BUTTON; ++id) expected.insert(id);
  // A multiset keeps repeats, so a control listed twice shows up as a difference where a set would
  // hide it.
  std::multiset<int> ids;
  for (const auto& control : Controls()) ids.insert(control.id);

  EXPECT_EQ(Controls().size(), 61u);
  EXPECT_EQ(ids, expected);
}

// Every control a user works with is a tab stop, not only the link edits and
// the generate button, so that the keyboard reaches the whole detail page.
TEST(Dialog102Test, TabWalksTheLinkSlotsThenTheDetailPageThenTheTabRow) {
  std::vector<int> expected;
  for (int slot = 1; slot <= orlenta::kLinkSlotCount; ++slot) {
    expected.push_back(UrlEditId(slot));
    expected.push_back(NameEditId(slot));
  }
  // The tab control comes last, so the keyboard reaches the tab row after everything on the pages.
  expected.insert(expected.end(),
                  {IDC_BACKCOLOR_BUTTON, IDC_LINK_BUTTON, IDC_VISITED_BUTTON, IDC_ACTIVE_BUTTON,
                   IDC_STYLE_CHECK, IDC_HOVER_BUTTON, IDC_NEWTAB_CHECK, IDC_FAVICON_CHECK,
                   IDC_SIZE_EDIT, IDC_FONT_BUTTON, IDC_FOLDER_BUTTON, IDC_GENERATE,
                   IDC_EXPORT_BUTTON, IDC_HOME_PAGE_LABEL, IDC_MAIL_LABEL, IDC_TAB});
  std::vector<int> tab_stops;
  for (const ControlTemplate* control : platform::TabOrder(Dialog102())) {
    // TabOrder also yields controls that are no tab stop, such as labels, so these are left out
    // before the comparison.
    if (control->styles & platform::kTabStop) tab_stops.push_back(control->id);
  }

  EXPECT_EQ(tab_stops, expected);
}

TEST(Dialog102Test, SizeSpinnerDirectlyFollowsTheEditItTakesAsBuddy) {
  const auto spinner = IndexOf(IDC_SIZE_SPIN);
  // Position 0 would leave no control before the spinner, and a position equal to the count means
  // it was not found. Either would make the lookups below read outside the controls.
  ASSERT_GT(spinner, 0);
  ASSERT_LT(spinner, std::ssize(Controls()));

  EXPECT_EQ(Controls()[spinner - 1].id, IDC_SIZE_EDIT);
  // With this style the spinner takes the control just before it as its buddy, so anything put
  // between the two would become the buddy instead.
  EXPECT_TRUE(Controls()[spinner].styles & platform::kUpDownAutoBuddy);
}

bool IsFrame(const ControlTemplate& control) {
  return control.kind == ControlKind::kTab || control.kind == ControlKind::kGroupBox;
}

TEST(Dialog102Test, FramesComeBeforeTheControlsInsideThem) {
  const auto controls = Controls();
  // The first control that is no frame splits the list: all before it are frames, and none may
  // follow it.
  const auto first_inner = std::ranges::find_if_not(controls, IsFrame);

  EXPECT_EQ(controls.front().id, IDC_TAB);
  EXPECT_TRUE(std::none_of(first_inner, controls.end(), IsFrame));
}

// Disabled, they leave pointer movement and clicks to the window, which
// draws them and opens their targets.
// The window opens on the link page: the detail page is made hidden, so it
// needs no hiding before the window shows.
TEST(Dialog102Test, TheControlsMadeHiddenAreTheDetailPage) {
  std::set<int> hidden;
  for (const auto& control : Controls()) {
    if (control.styles & platform::kHidden) hidden.insert(control.id);
  }
  // Compared as sets, so the order of kDetailPage does not matter, but a hidden control outside it
  // fails as much as a visible one in it.
  EXPECT_EQ(hidden, std::set<int>(orlenta::kDetailPage.begin(), orlenta::kDetailPage.end()));
}

TEST(Dialog102Test, LinkLabelsAreEnabledDrawnLinks) {
  for (const int id : {IDC_HOME_PAGE_LABEL, IDC_MAIL_LABEL}) {
    const auto* label = FindControl(id);
    // Stops the test for an ID that is not found, since the checks below read through the pointer.
    ASSERT_NE(label, nullptr) << id;
    EXPECT_EQ(label->kind, ControlKind::kOwnerDrawButton) << id;
    EXPECT_EQ(label->role, platform::AccessibleRole::kLink) << id;
    EXPECT_FALSE(label->styles & platform::kDisabled) << id;
  }
}

// A screen reader hears each colour button with the code it gives.
TEST(Dialog102Test, EachColourButtonIsDescribedByTheCodeBesideIt) {
  const std::pair<int, int> described[] = {
      {IDC_HOVER_BUTTON, IDC_HOVER_CODE},   {IDC_BACKCOLOR_BUTTON, IDC_BACKCOLOR_CODE},
      {IDC_LINK_BUTTON, IDC_LINK_CODE},     {IDC_VISITED_BUTTON, IDC_VISITED_CODE},
      {IDC_ACTIVE_BUTTON, IDC_ACTIVE_CODE},
  };
  // Each pair is a button and the label with its code; described_by holds the label's ID, not its
  // text.
  for (const auto& [button, code] : described) {
    ASSERT_NE(FindControl(button), nullptr) << button;
    EXPECT_EQ(FindControl(button)->described_by, code) << button;
  }
}

struct PictureCase {
  std::string name;
  const Picture* picture;
  int width;
  int height;

  // GoogleTest finds this by argument lookup and prints the case by its name in place of its raw
  // bytes.
  friend void PrintTo(const PictureCase& picture_case, std::ostream* out) {
    *out << picture_case.name;
  }
};

class PictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, RowsHaveTheStatedSizeAndOnlyPaletteCharacters) {
  const auto& [name, shown, width, height] = GetParam();
  const Picture& picture = *shown;
  std::set<char> keys;
  for (const auto& entry : picture.palette) {
    // insert reports false in second for a key already there. A repeated key would leave open
    // which colour a character in a row stands for.
    EXPECT_TRUE(keys.insert(entry.key).second) << "palette repeats '" << entry.key << "'";
  }

  // These stop the test on a wrong size, because the loop below indexes the rows up to height.
  ASSERT_EQ(picture.width, width);
  ASSERT_EQ(picture.height, height);
  ASSERT_EQ(std::ssize(picture.rows), height);
  for (int y = 0; y < height; ++y) {
    const auto row = picture.rows[y];
    EXPECT_EQ(std::ssize(row), width) << "row " << y;
    for (const char key : row)
      EXPECT_TRUE(keys.contains(key)) << "row " << y << ": '" << key << "'";
  }
}

TEST_P(PictureTest, HasExactlyOneTransparentColourAndAHotSpotInside) {
  const Picture& picture = *GetParam().picture;

  // Exactly one entry may be transparent: none would make the picture a full rectangle, and a
  // second would be a spare key for the same thing.
  EXPECT_EQ(std::ranges::count(picture.palette, kTransparent, &PaletteEntry::argb), 1);
  EXPECT_GE(picture.hotspot_x, 0);
  EXPECT_LT(picture.hotspot_x, picture.width);
  EXPECT_GE(picture.hotspot_y, 0);
  EXPECT_LT(picture.hotspot_y, picture.height);
}

// The last argument names each run after its case. GoogleTest needs these names to be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Resources, PictureTest,
                         testing::Values(PictureCase{"Icon128Large", &kIcon128.size32, 32, 32},
                                         PictureCase{"Icon128Small", &kIcon128.size16, 16, 16},
                                         PictureCase{"Cursor138", &kCursor138, 32, 32}),
                         [](const auto& info) { return info.param.name; });

// The alpha is the top byte: 0xFF000000 shifts to 255 and is opaque, 0x00FFFFFF shifts to 0 and is
// not. A partly transparent colour counts as opaque too.
bool IsOpaque(std::uint32_t argb) { return (argb >> 24) != 0; }

TEST(Cursor138Test, HotSpotIsTheFingertipAtTheTopOfTheHand) {
  const Picture& cursor = kCursor138;
  ASSERT_EQ(cursor.hotspot_x, 12);
  ASSERT_EQ(cursor.hotspot_y, 4);

  EXPECT_TRUE(IsOpaque(cursor.PixelAt(12, 4)));
  // Rows 0 to 3 lie above the hot spot at (12, 4) and must be empty over their whole width, so no
  // part of the hand reaches higher than the point that clicks.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < cursor.width; ++x) {
      EXPECT_FALSE(IsOpaque(cursor.PixelAt(x, y))) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(Cursor138Test, UsesAtMostSixteenColours) {
  const auto& palette = kCursor138.palette;
  // The transparent entry is not counted, so the palette may hold 17 entries in all.
  EXPECT_LE(std::ranges::count_if(palette,
                                  [](const PaletteEntry& entry) { return IsOpaque(entry.argb); }),
            16);
}

}  // namespace
