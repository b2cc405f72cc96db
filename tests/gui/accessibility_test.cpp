/*
 * Opens the main window and checks what Qt's accessibility tree tells a screen reader about it.
 * Name checks walk the whole tree into a map keyed by control ID; checks of values, actions and
 * descriptions ask one widget for its interface. Tests that need a stored setting write it before
 * they open the window. Those that change something do so through the accessibility interface or a
 * click, then read the result back.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "build_config.h"
#include "gui/main_window_fixture.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"
#include "support/case_name.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

// The role stays NoRole until a node is found, so a default entry cannot pass for a real control.
struct SpokenControl {
  QString name;
  QAccessible::Role role = QAccessible::NoRole;
};

// The accessibility tree as a screen reader walks it from the window down:
// every node that stands for a template control, by control ID.
void CollectControls(QAccessibleInterface* node, std::map<int, SpokenControl>& controls) {
  // Both the first query and child() may give null, so the check is here and not at each call.
  if (node == nullptr) return;
  bool is_id = false;
  // toInt sets is_id to false for an empty or non-numeric object name, and a node without an
  // object leaves it false. Such a node is not recorded, but its children are still walked.
  const int id = node->object() != nullptr ? node->object()->objectName().toInt(&is_id) : 0;
  // A parent is recorded before its children, so if two nodes carry the same ID, the one visited
  // later replaces the other.
  if (is_id) controls[id] = {node->text(QAccessible::Name), node->role()};
  for (int i = 0; i < node->childCount(); ++i) CollectControls(node->child(i), controls);
}

class AccessibilityTest : public MainWindowTest {
 protected:
  // Walks the tree anew on each call, so the names are those of the moment. The window must be
  // open by then.
  std::map<int, SpokenControl> SpokenControls() {
    std::map<int, SpokenControl> controls;
    CollectControls(QAccessible::queryAccessibleInterface(window()), controls);
    return controls;
  }
  // An ID missing from the tree gives an empty string through operator[], so a comparison with an
  // expected name fails without a crash.
  std::string NameOf(int id) { return SpokenControls()[id].name.toStdString(); }
};

// A label may share its text with the control it stands beside; the controls
// a user works with are told apart by their names.
TEST_F(AccessibilityTest, EveryControlHasASpeakableNameAndNoTwoInputsShareOne) {
  ASSERT_TRUE(Open());
  const std::map<int, SpokenControl> controls = SpokenControls();

  // Names are compared as whole strings: "URL 1" and "URL 13" are two names.
  std::set<QString> input_names;
  // The template's list drives the loop, not the tree, so a control that the tree lacks is
  // noticed.
  for (const auto& control : ids::Dialog102().controls) {
    const auto found = controls.find(control.id);
    // This has to be an ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(found, controls.end()) << "control " << control.id << " is not in the tree";
    const auto& [name, role] = found->second;
    EXPECT_FALSE(name.trimmed().isEmpty()) << "control " << control.id;
    EXPECT_FALSE(name.contains(QStringLiteral("――"))) << "control " << control.id;
    // Static texts and groupings need a name too, but are left out of the uniqueness check.
    if (role != QAccessible::StaticText && role != QAccessible::Grouping) {
      EXPECT_TRUE(input_names.insert(name).second)
          << "control " << control.id << " shares its name " << name.toStdString();
    }
  }
}

// The expected text is an owning std::string because two rows join a prefix with a build constant;
// a pointer into that temporary would dangle.
struct NameCase {
  const char* name;
  int id;
  std::string expected;
};

class ControlNameTest : public AccessibilityTest, public testing::WithParamInterface<NameCase> {};

TEST_P(ControlNameTest, SaysWhatTheControlIsFor) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(NameOf(GetParam().id), GetParam().expected);
}

// For the numbered edits, the rows take both ends, 1 and 13, so a numbering that is off by one
// shows up.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlNameTest,
    testing::Values(NameCase{"FirstUrl", ids::UrlEditId(1), "URL 1"},
                    NameCase{"LastUrl", ids::UrlEditId(13), "URL 13"},
                    NameCase{"FirstDisplayName", ids::NameEditId(1), "表示名 1"},
                    NameCase{"LastDisplayName", ids::NameEditId(13), "表示名 13"},
                    NameCase{"BackgroundCode", ids::IDC_BACKCOLOR_CODE, "背景色のコード"},
                    NameCase{"LinkCode", ids::IDC_LINK_CODE, "リンク色のコード"},
                    NameCase{"VisitedCode", ids::IDC_VISITED_CODE, "訪問済み色のコード"},
                    NameCase{"ActiveCode", ids::IDC_ACTIVE_CODE, "現在選択の色のコード"},
                    NameCase{"HoverCode", ids::IDC_HOVER_CODE, "Ｈｏｖｅｒのコード"},
                    NameCase{"SizeEdit", ids::IDC_SIZE_EDIT, "フォントの大きさ"},
                    NameCase{"SizeSpinner", ids::IDC_SIZE_SPIN, "フォントの大きさを変える"},
                    NameCase{"OutputFolder", ids::IDC_FOLDER_EDIT, "指定フォルダ"},
                    NameCase{"HomePageLink", ids::IDC_HOME_PAGE_LABEL,
                             std::string("作者のホームページ ") + orlenta::build::kHomePageUrl},
                    NameCase{"MailLink", ids::IDC_MAIL_LABEL,
                             std::string("作者へのメール ") + orlenta::build::kMailAddress},
                    NameCase{"GenerateButton", ids::IDC_GENERATE,
                             "指定フォルダに「desk.htm」を作ります。"},
                    NameCase{"StyleCheckBox", ids::IDC_STYLE_CHECK, "スタイルシートの使用"}),
    CaseName{});

TEST_F(AccessibilityTest, FontButtonIsNamedByWhatItIsForAndTheFaceItShows) {
  // The face must be in the settings before Open, as the expected name ends with it.
  WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  EXPECT_EQ(NameOf(ids::IDC_FONT_BUTTON), "フォント選択: IPAex明朝");
}

QAccessibleInterface* InterfaceOf(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// The number the edit shows is the value, a stored one outside the range too;
// a reader's new value is stepped to within the range, as the arrows step.
TEST_F(AccessibilityTest, SizeIsASpinButtonWhoseValueIsTheSizeAndWhichAReaderCanSet) {
  // 12 lies above the maximum of 7 on purpose: it must be reported as it is, not as 7.
  WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-SIZE=12\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  // The spin button role belongs to the edit, not to IDC_SIZE_SPIN, which has a name of its own in
  // the table above.
  QAccessibleInterface* spin = InterfaceOf(Control(ids::IDC_SIZE_EDIT));
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(spin->role(), QAccessible::SpinBox);
  QAccessibleValueInterface* value = spin->valueInterface();
  ASSERT_NE(value, nullptr);

  EXPECT_EQ(spin->text(QAccessible::Name).toStdString(), "フォントの大きさ");
  EXPECT_EQ(value->currentValue().toInt(), 12);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 7);

  value->setCurrentValue(3);
  EXPECT_EQ(ControlAs<QLineEdit>(ids::IDC_SIZE_EDIT)->text().toStdString(), "3");
  // One step from the 3 just set gives 4.
  spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(value->currentValue().toInt(), 4);
  // 99 is beyond the range, so the value ends at the maximum, 7.
  value->setCurrentValue(99);
  EXPECT_EQ(value->currentValue().toInt(), 7);
}

TEST_F(AccessibilityTest, LinkLabelsAreEnabledLinksWhosePressOpensTheirAddress) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  for (const int id : {ids::IDC_HOME_PAGE_LABEL, ids::IDC_MAIL_LABEL}) {
    QAccessibleInterface* link = InterfaceOf(Control(id));
    ASSERT_NE(link, nullptr) << id;
    EXPECT_EQ(link->role(), QAccessible::Link) << id;
    EXPECT_FALSE(link->state().disabled) << id;
    EXPECT_TRUE(link->state().focusable) << id;
    ASSERT_NE(link->actionInterface(), nullptr) << id;
    EXPECT_TRUE(
        link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << id;
  }

  InterfaceOf(Control(ids::IDC_HOME_PAGE_LABEL))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // Handles events that the press may have left queued before the opened addresses are read.
  QApplication::processEvents();

  // The whole list is compared, so a second opening of the same address would fail as well.
  EXPECT_EQ(ui_.opened(), std::vector<std::string>{orlenta::build::kHomePageUrl});
}

// The code beside a colour button is what the button gives; it follows a pick.
TEST_F(AccessibilityTest, ColourButtonIsDescribedByItsCode) {
  WriteSettings("[KOBARRA ORLENTA-COLOR]\r\nBACKCOLOR=123456\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  QAccessibleInterface* button = InterfaceOf(Control(ids::IDC_BACKCOLOR_BUTTON));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(QAccessible::Description).toStdString(), "123456");

  // The answer is set before the click that asks for it. Red 255 is FF and the other two are 00,
  // hence "FF0000", red first.
  ui_.AnswerColor({RGB(255, 0, 0)});
  ClickButton(ids::IDC_BACKCOLOR_BUTTON);

  // Read through the interface obtained before the pick, so the description has to be current, not
  // a copy from that time.
  EXPECT_EQ(button->text(QAccessible::Description).toStdString(), "FF0000");
}

TEST_F(AccessibilityTest, TabsAreNamedWithoutThePaddingThatWidensThem) {
  ASSERT_TRUE(Open());
  QAccessibleInterface* row = InterfaceOf(TabBar());
  ASSERT_NE(row, nullptr);
  std::vector<std::string> names;
  for (int i = 0; i < row->childCount(); ++i) {
    // The row may have children other than tabs, such as Qt's scroll buttons, so the role decides
    // which names count.
    if (row->child(i)->role() == QAccessible::PageTab) {
      names.push_back(row->child(i)->text(QAccessible::Name).toStdString());
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"リンク先設定画面", "詳細設定画面"}));
}

}  // namespace
}  // namespace window_test
