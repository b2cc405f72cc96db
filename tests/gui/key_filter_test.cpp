/*
 * Sends keys to the main window and checks which of them the dialog takes for itself and which
 * reach the focused control. Covered are Enter, Escape, the Tab order, the keys that switch pages,
 * the keys that open a link, and F1. A test opens the window, puts the focus somewhere, presses
 * the key and then reads the focus, the current page or the boxes and addresses recorded by ui_.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "build_config.h"
#include "gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/window_texts.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

// A control on either page that has the keyboard focus when a key is pressed.
struct FocusTarget {
  const char* name;
  int tab;  // selected by a click first; the click focuses the tab control
  int control;
};

const FocusTarget kFocusTargets[] = {
    {"LinkEdit", 0, ids::UrlEditId(2)},
    {"TabControl", 0, ids::IDC_TAB},
    {"ColourButton", 1, ids::IDC_BACKCOLOR_BUTTON},
    {"GenerateButton", 1, ids::IDC_GENERATE},
};

class KeyFilterTest : public MainWindowTest, public testing::WithParamInterface<FocusTarget> {
 protected:
  // Focuses the target as a user would, and returns the widget with the focus.
  QWidget* FocusOnTarget() {
    ClickTab(GetParam().tab);
    if (GetParam().control == ids::IDC_TAB) return TabBar();
    QWidget* control = Control(GetParam().control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      QTest::mouseClick(edit, Qt::LeftButton);
      QTest::keyClicks(edit, "memo");
    } else {
      // A click would press the button.
      control->setFocus(Qt::TabFocusReason);
    }
    return control;
  }

  // Counts clicks of the generate button, the dialog's default button, and of
  // the target when it is a button.
  void WatchButtons(QWidget* target) {
    // Needs an open window, as the controls must exist. When the target is the generate button
    // itself it gets two spies and a click would count twice, which does not matter to a test that
    // expects zero.
    for (QWidget* widget : {Control(ids::IDC_GENERATE), target}) {
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        clicks_.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
      }
    }
  }
  int ButtonClicks() const {
    int count = 0;
    for (const auto& spy : clicks_) count += static_cast<int>(spy->count());
    return count;
  }

 private:
  std::vector<std::unique_ptr<QSignalSpy>> clicks_;
};

// Enter has to bring up the confirmation from any of the targets, even from a button that it might
// otherwise press.
TEST_P(KeyFilterTest, EnterAsksToGenerateAndNothingElse) {
  ASSERT_TRUE(Open());
  QWidget* target = FocusOnTarget();
  ASSERT_EQ(QApplication::focusWidget(), target);
  auto* edit = qobject_cast<QLineEdit*>(target);
  // Taken after the typing, so it holds "memo" and a change made by Enter would show.
  const std::string text_before = edit != nullptr ? edit->text().toStdString() : "";
  WatchButtons(target);
  // Answering no stops after the question, so a single box is expected and no page is made.
  ui_.Answer({IDNO});

  Press(Qt::Key_Return);

  EXPECT_EQ(ui_.boxes(), std::vector<Box>{ConfirmationBox()});
  // Zero clicks show that the question came from the handling of the key and not from a press of
  // the default or the focused button.
  EXPECT_EQ(ButtonClicks(), 0);
  if (edit != nullptr) {
    EXPECT_EQ(edit->text().toStdString(), text_before);
  }
  EXPECT_EQ(QApplication::focusWidget(), target);
}

// Escape cancels a dialog by convention, so the test makes sure that the window stays open, the
// dialog keeps running and the settings file is untouched.
TEST_P(KeyFilterTest, EscapeNeitherClosesNorSaves) {
  ASSERT_TRUE(Open());
  QWidget* target = FocusOnTarget();
  ASSERT_EQ(QApplication::focusWidget(), target);
  const std::string settings_before = SettingsText();

  Press(Qt::Key_Escape);

  EXPECT_TRUE(window()->isVisible());
  EXPECT_TRUE(dialog_.IsRunning());
  EXPECT_EQ(SettingsText(), settings_before);
}

INSTANTIATE_TEST_SUITE_P(FocusTargets, KeyFilterTest, testing::ValuesIn(kFocusTargets), CaseName());

using TabOrderTest = MainWindowTest;

// Control widgets carry their id as object name. The focus may sit in an unnamed inner widget, so
// the search climbs to the nearest named ancestor. The result is 0 when there is no focus or the
// name is not a number.
int FocusedControlId() {
  const QWidget* focus = QApplication::focusWidget();
  while (focus != nullptr && focus->objectName().isEmpty()) focus = focus->parentWidget();
  return focus != nullptr ? focus->objectName().toInt() : 0;
}

// Qt's own focus chain, not the template's list: each control once, the tab
// row last, then round again.
TEST_F(TabOrderTest, TabWalksTheLinkSlotsRowByRowThenTheTabRow) {
  ASSERT_TRUE(Open());
  std::vector<int> expected;
  // Thirteen slots with two edits each give 26 stops. The tab row and the return to the first edit
  // bring the list to 28, which takes 27 presses.
  for (int slot = 1; slot <= 13; ++slot) {
    expected.push_back(ids::UrlEditId(slot));
    expected.push_back(ids::NameEditId(slot));
  }
  expected.push_back(ids::IDC_TAB);
  expected.push_back(ids::UrlEditId(1));

  // The starting control counts as the first entry, which is why the presses below begin at 1.
  std::vector<int> visited{FocusedControlId()};
  for (std::size_t press = 1; press < expected.size(); ++press) {
    Press(Qt::Key_Tab);
    visited.push_back(FocusedControlId());
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(TabOrderTest, OnTheDetailPageTabReachesEveryControlAUserWorksWith) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  const std::vector<int> expected = {ids::IDC_BACKCOLOR_BUTTON, ids::IDC_LINK_BUTTON,
                                     ids::IDC_VISITED_BUTTON,   ids::IDC_ACTIVE_BUTTON,
                                     ids::IDC_STYLE_CHECK,      ids::IDC_HOVER_BUTTON,
                                     ids::IDC_NEWTAB_CHECK,     ids::IDC_FAVICON_CHECK,
                                     ids::IDC_SIZE_EDIT,        ids::IDC_FONT_BUTTON,
                                     ids::IDC_FOLDER_BUTTON,    ids::IDC_GENERATE,
                                     ids::IDC_EXPORT_BUTTON,    ids::IDC_HOME_PAGE_LABEL,
                                     ids::IDC_MAIL_LABEL,       ids::IDC_TAB};
  // The click on the tab leaves the focus on the tab row. Both walks start and end there, so the
  // second can follow the first without a reset.
  ASSERT_EQ(FocusedControlId(), ids::IDC_TAB);

  std::vector<int> forward;
  for (std::size_t press = 0; press < expected.size(); ++press) {
    Press(Qt::Key_Tab);
    forward.push_back(FocusedControlId());
  }
  std::vector<int> back;
  for (std::size_t press = 0; press < expected.size(); ++press) {
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    back.push_back(FocusedControlId());
  }

  EXPECT_EQ(forward, expected);
  // Walking back from the tab row meets the mail label first and the tab row last. The reversed
  // list therefore skips its leading IDC_TAB, and the id is added again at the end.
  std::vector<int> reversed(expected.rbegin() + 1, expected.rend());
  reversed.push_back(ids::IDC_TAB);
  EXPECT_EQ(back, reversed);
}

// A key with the modifiers held.
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class PageKeyTest : public MainWindowTest, public testing::WithParamInterface<KeyCase> {};

// Through Qt's key events from an edit, which would take Page Up and Down, and
// from the tab row, which would take arrows: the switch is the dialog's.
TEST_P(PageKeyTest, SwitchesThePageFromAnEditAndFromTheTabRow) {
  ASSERT_TRUE(Open());

  // The first URL edit still has the focus from the opening of the window. With only two pages,
  // the keys for the next and the previous page both lead to the other one, so Control+Page Up
  // wraps from page 0 to page 1.
  Press(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(TabBar()->currentIndex(), 1);
  EXPECT_TRUE(Control(ids::IDC_GENERATE)->isVisible());
  EXPECT_EQ(FocusedControlId(), ids::IDC_BACKCOLOR_BUTTON);

  // The switch has moved the focus to the first control of the detail page, so the tab row has to
  // be given it explicitly.
  TabBar()->setFocus(Qt::TabFocusReason);
  Press(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(TabBar()->currentIndex(), 0);
  EXPECT_TRUE(Control(ids::UrlEditId(1))->isVisible());
}

// Qt reports Tab with Shift held as Key_Backtab, hence the different key in the second case.
INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeyTest,
    testing::Values(KeyCase{"ControlTab", Qt::Key_Tab, Qt::ControlModifier},
                    KeyCase{"ControlShiftTab", Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier},
                    KeyCase{"ControlPageDown", Qt::Key_PageDown, Qt::ControlModifier},
                    KeyCase{"ControlPageUp", Qt::Key_PageUp, Qt::ControlModifier}),
    CaseName());

class LinkKeyTest : public MainWindowTest, public testing::WithParamInterface<KeyCase> {};

// Through Qt's focus and key events: the key reaches the dialog as the link's.
TEST_P(LinkKeyTest, OpensTheFocusedLinkAndGeneratesNothing) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  // The focus is set directly, so that no mouse click can be what opens the link.
  Control(ids::IDC_HOME_PAGE_LABEL)->setFocus(Qt::TabFocusReason);

  Press(GetParam().key, GetParam().modifiers);
  QApplication::processEvents();

  EXPECT_EQ(ui_.opened(), std::vector<std::string>{orlenta::build::kHomePageUrl});
  // Enter elsewhere asks to generate the page; on a link it must not, so no box may appear.
  EXPECT_TRUE(ui_.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, LinkKeyTest,
                         testing::Values(KeyCase{"Space", Qt::Key_Space, Qt::NoModifier},
                                         KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier}),
                         CaseName());

struct HelpKeyCase {
  const char* name;
  Qt::KeyboardModifiers modifiers;
  // The help pages expected to open, empty where the modifier must keep F1 from working.
  std::vector<std::string> help_opened;
};

class HelpKeyTest : public MainWindowTest, public testing::WithParamInterface<HelpKeyCase> {};

TEST_P(HelpKeyTest, OnlyPlainF1OpensTheHelpPage) {
  // The help page is expected beside the program under the same name: /some/dir/orlenta leads to
  // /some/dir/orlenta.html.
  app_.StartUp("/some/dir/orlenta");
  ASSERT_TRUE(Open());

  Press(Qt::Key_F1, GetParam().modifiers);

  EXPECT_EQ(ui_.help_files(), GetParam().help_opened);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, HelpKeyTest,
    testing::Values(HelpKeyCase{"Plain", Qt::NoModifier, {"/some/dir/orlenta.html"}},
                    HelpKeyCase{"Shift", Qt::ShiftModifier, {}},
                    HelpKeyCase{"Control", Qt::ControlModifier, {}}),
    CaseName());

}  // namespace
}  // namespace window_test
