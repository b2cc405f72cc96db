// The whole window by keyboard alone: the page keys, Tab through each page,
// Space and Enter on what has the focus.
#include <algorithm>
#include <set>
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

// Turns the key list into a set, so the checks ask which keys were written and not in what order.
std::set<std::string> StoredKeys(const std::string& text) {
  const std::vector<std::string> keys = KeysInFileOrder(text);
  return {keys.begin(), keys.end()};
}

// Joins the groups into one set. A key present in two groups counts once.
std::set<std::string> KeysOf(std::initializer_list<std::vector<std::string>> groups) {
  std::set<std::string> keys;
  for (const auto& group : groups) keys.insert(group.begin(), group.end());
  return keys;
}

struct PageKey {
  const char* name;
  UINT key;
  UINT modifiers;
};

// Control with Tab or Page Down goes forward. Going back takes Shift as well for Tab, but Page Up
// needs only Control.
const PageKey kPageKeys[] = {
    {"ControlTab", VK_TAB, kControlHeld},
    {"ControlPageDown", VK_NEXT, kControlHeld},
    {"ControlShiftTab", VK_TAB, kControlHeld | kShiftHeld},
    {"ControlPageUp", VK_PRIOR, kControlHeld},
};

class PageKeyTest : public WindowTest, public testing::WithParamInterface<PageKey> {
 protected:
  void PressPageKey() { Press(GetParam().key, GetParam().modifiers); }
};

// Two pages: each key, forward or back, goes to the other one, wrapping.
TEST_P(PageKeyTest, SwitchesAndSavesTheLeftPagesGroupAsAClickDoes) {
  ASSERT_TRUE(Open());

  PressPageKey();

  EXPECT_EQ(Host().GetCurSel(ids::IDC_TAB), 1);
  EXPECT_TRUE(Host().IsShown(ids::IDC_GENERATE));
  EXPECT_FALSE(Host().IsShown(ids::UrlEditId(1)));
  // The settings start out empty, so these keys can only come from leaving the link page. The
  // style group must not be there yet.
  EXPECT_EQ(StoredKeys(SettingsText()), KeysOf({LinkGroupKeys()}));
  // The focus moves to the first control of the new page, not to the tab row as after a click.
  EXPECT_EQ(Host().Focused(), ids::IDC_BACKCOLOR_BUTTON);

  PressPageKey();

  EXPECT_EQ(Host().GetCurSel(ids::IDC_TAB), 0);
  EXPECT_TRUE(Host().IsShown(ids::UrlEditId(1)));
  // Leaving the detail page adds the style group and keeps the link keys written before.
  EXPECT_EQ(StoredKeys(SettingsText()), KeysOf({LinkGroupKeys(), StyleGroupKeys()}));
  EXPECT_EQ(Host().Focused(), ids::UrlEditId(1));
}

// The keys write what a click writes, byte for byte.
TEST_P(PageKeyTest, LeavesTheSameFileAsClicksOnTheTabs) {
  ASSERT_TRUE(Open());
  TypeInto(ids::UrlEditId(2), "https://example.org/");
  ClickTab(1);
  ClickTab(0);
  const std::string clicked = SettingsText();
  // Empties the file so the key presses must write everything anew. The window is still on page 0
  // with the typed address in its edit, the same state the clicks began from.
  WriteSettings("");

  PressPageKey();
  PressPageKey();

  EXPECT_EQ(SettingsText(), clicked);
}

INSTANTIATE_TEST_SUITE_P(Keys, PageKeyTest, testing::ValuesIn(kPageKeys), CaseName());

struct NoPageKey {
  const char* name;
  UINT key;
  UINT modifiers;
};

class NoPageKeyTest : public WindowTest, public testing::WithParamInterface<NoPageKey> {};

TEST_P(NoPageKeyTest, LeavesThePageAndTheFileAlone) {
  ASSERT_TRUE(Open());

  Press(GetParam().key, GetParam().modifiers);

  EXPECT_EQ(Host().GetCurSel(ids::IDC_TAB), 0);
  // Still empty, so the key did not even save and come back to the same page.
  EXPECT_EQ(SettingsText(), "");
}

// Near misses of the page keys: Control missing, Alt added, or Shift added to Page Down. The last
// shows that Shift reverses Tab only, since Page Up already goes back.
INSTANTIATE_TEST_SUITE_P(
    Keys, NoPageKeyTest,
    testing::Values(NoPageKey{"PlainPageDown", VK_NEXT, 0},
                    NoPageKey{"ShiftTab", VK_TAB, kShiftHeld},
                    NoPageKey{"ControlAltTab", VK_TAB, kControlHeld | kAltHeld},
                    NoPageKey{"ControlShiftPageDown", VK_NEXT, kControlHeld | kShiftHeld}),
    CaseName());

class TabWalkTest : public WindowTest {
 protected:
  // Tab pressed until the focus comes back: every control it reached.
  std::vector<int> Cycle(UINT modifiers = 0) {
    // The starting control ends the walk and is not part of the result.
    const int start = Host().Focused();
    std::vector<int> reached;
    // The bound keeps a focus trapped in a smaller loop from hanging the test. It ends in a
    // failure that names the starting control.
    for (int press = 0; press < 100; ++press) {
      Press(VK_TAB, modifiers);
      if (Host().Focused() == start) return reached;
      reached.push_back(Host().Focused());
    }
    ADD_FAILURE() << "Tab never came back to control " << start;
    return reached;
  }

  // Each next control stands on the same row to the right, or lower. Two
  // controls share a row when they overlap by half the lower one's height.
  void ExpectReadingOrder(const std::vector<int>& walk) {
    // Starts at the second control, so a walk of none or one has nothing to compare.
    for (std::size_t i = 1; i < walk.size(); ++i) {
      const CRect before = Host().ControlRect(walk[i - 1]);
      const CRect after = Host().ControlRect(walk[i]);
      // Negative when the controls do not overlap vertically, which can never count as the same
      // row.
      const int overlap = std::min(before.bottom, after.bottom) - std::max(before.top, after.top);
      // Half of the less tall control decides, doubled to stay in integers. Spans 10 to 30 and 14
      // to 28 overlap by 14, and 28 > 14 makes one row. Spans 10 to 30 and 25 to 39 overlap by 5,
      // and 10 > 14 fails, so the second must start lower, as it does.
      const bool same_row = 2 * overlap > std::min(before.Height(), after.Height());
      EXPECT_TRUE(same_row ? after.left > before.left : after.top > before.top)
          << walk[i] << " after " << walk[i - 1];
    }
  }
};

TEST_F(TabWalkTest, DetailPageTakesEveryControlAUserWorksWithInReadingOrder) {
  ASSERT_TRUE(Open());
  ClickTab(1);  // the click leaves the focus on the tab row

  const std::vector<int> walk = Cycle();

  EXPECT_EQ(walk, (std::vector<int>{
                      ids::IDC_BACKCOLOR_BUTTON, ids::IDC_LINK_BUTTON, ids::IDC_VISITED_BUTTON,
                      ids::IDC_ACTIVE_BUTTON, ids::IDC_STYLE_CHECK, ids::IDC_HOVER_BUTTON,
                      ids::IDC_NEWTAB_CHECK, ids::IDC_FAVICON_CHECK, ids::IDC_SIZE_EDIT,
                      ids::IDC_FONT_BUTTON, ids::IDC_FOLDER_BUTTON, ids::IDC_GENERATE,
                      ids::IDC_EXPORT_BUTTON, ids::IDC_HOME_PAGE_LABEL, ids::IDC_MAIL_LABEL}));
  ExpectReadingOrder(walk);
}

TEST_F(TabWalkTest, LinkPageWalksTheSlotsRowByRowThenTheTabRow) {
  ASSERT_TRUE(Open());

  std::vector<int> walk = Cycle();

  // back() and pop_back() below need at least one element.
  ASSERT_FALSE(walk.empty());
  EXPECT_EQ(walk.back(), ids::IDC_TAB);
  // The tab row stands above the slots, so it is taken out before the reading order is checked.
  walk.pop_back();
  // Two edits for each row, less the one the walk started from.
  EXPECT_EQ(walk.size(), 2u * ids::kLinkRowCount - 1);  // from URL 1, which started
  ExpectReadingOrder(walk);
}

TEST_F(TabWalkTest, ShiftTabWalksTheSameCycleBack) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  std::vector<int> forward = Cycle();

  // The forward walk has come back to its start, so this one begins at the same control. If
  // forward gives A, B, C, back must give C, B, A.
  const std::vector<int> back = Cycle(kShiftHeld);

  std::reverse(forward.begin(), forward.end());
  EXPECT_EQ(back, forward);
}

using KeyboardPressTest = WindowTest;

// Focuses the control by Tab from the tab row, as a keyboard user reaches it.
void TabTo(WindowTest& test, fake_backend::FakeDialogHost& host, int id) {
  // Twenty presses are enough for a full round of the detail page, with its fifteen controls and
  // the tab row. An id that Tab cannot reach ends the loop and fails the check below.
  for (int press = 0; press < 20 && host.Focused() != id; ++press) test.Press(VK_TAB);
  ASSERT_EQ(host.Focused(), id);
}

TEST_F(KeyboardPressTest, SpaceTogglesTheStyleSheetBoxWhichTheCloseSaves) {
  ASSERT_TRUE(Open());
  Press(VK_NEXT, kControlHeld);
  TabTo(*this, Host(), ids::IDC_STYLE_CHECK);

  Press(VK_SPACE);
  ASSERT_EQ(Host().GetCheck(ids::IDC_STYLE_CHECK), BST_CHECKED);
  // The page is never switched after the box is ticked, so the close itself must save it.
  Host().RequestClose();

  EXPECT_EQ(StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-STATE", "STYLE_CHECK"), "1");
}

TEST_F(KeyboardPressTest, SpaceOnAColourButtonOpensItsPicker) {
  ASSERT_TRUE(Open());
  Press(VK_NEXT, kControlHeld);
  // No walk is needed first: the page key has already put the focus on the background colour
  // button.
  ui_.AnswerColor({RGB(255, 0, 0)});

  Press(VK_SPACE);

  // The code is written red first. A COLORREF holds red in its lowest byte, so printing the raw
  // number would give 0000FF.
  EXPECT_EQ(Host().GetText(ids::IDC_BACKCOLOR_CODE), "FF0000");
}

struct LinkKey {
  const char* name;
  int label;
  UINT key;
  std::string target;
};

// Ends where the subject's own text begins, which the test leaves unchecked.
std::string MailTarget() {
  return std::string("mailto:") + orlenta::build::kMailAddress + "?subject=";
}

class LinkKeyTest : public WindowTest, public testing::WithParamInterface<LinkKey> {};

// Enter opens a focused link, as in a browser, and generates nothing.
TEST_P(LinkKeyTest, OpensTheFocusedLinksAddress) {
  ASSERT_TRUE(Open());
  Press(VK_NEXT, kControlHeld);
  TabTo(*this, Host(), GetParam().label);

  Press(GetParam().key);

  ASSERT_EQ(ui_.opened().size(), 1u);
  // Compares only the beginning, as long as the expected target, so the mail address may go on
  // with a subject.
  EXPECT_EQ(ui_.opened()[0].substr(0, GetParam().target.size()), GetParam().target);
  // No question appeared, so Enter on a link did not also start the generate command.
  EXPECT_TRUE(ui_.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LinkKeyTest,
    testing::Values(LinkKey{"EnterOnHomePage", ids::IDC_HOME_PAGE_LABEL, VK_RETURN,
                            orlenta::build::kHomePageUrl},
                    LinkKey{"SpaceOnHomePage", ids::IDC_HOME_PAGE_LABEL, VK_SPACE,
                            orlenta::build::kHomePageUrl},
                    LinkKey{"EnterOnMail", ids::IDC_MAIL_LABEL, VK_RETURN, MailTarget()},
                    LinkKey{"SpaceOnMail", ids::IDC_MAIL_LABEL, VK_SPACE, MailTarget()}),
    CaseName());

using FontButtonNameTest = WindowTest;

TEST_F(FontButtonNameTest, SaysWhatItIsForAndTheFaceItShows) {
  WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n");
  ASSERT_TRUE(Open());

  ClickTab(1);
  // The name joins a fixed purpose with the face, because the button's own text is the face alone.
  EXPECT_EQ(Host().AccessibleName(ids::IDC_FONT_BUTTON), "フォント選択: IPAex明朝");

  ui_.AnswerFont("Noto Serif CJK JP");
  ClickButton(ids::IDC_FONT_BUTTON);
  // Picking another face must renew the accessible name at once, without a page switch.
  EXPECT_EQ(Host().AccessibleName(ids::IDC_FONT_BUTTON), "フォント選択: Noto Serif CJK JP");
}

}  // namespace
}  // namespace window_test
