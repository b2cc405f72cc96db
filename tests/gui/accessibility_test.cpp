#include <QAccessible>
#include <QAccessibleInterface>
#include <map>
#include <set>
#include <string>

#include "build_config.h"
#include "gui/main_window_fixture.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"
#include "support/case_name.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

struct SpokenControl {
  QString name;
  QAccessible::Role role = QAccessible::NoRole;
};

// The accessibility tree as a screen reader walks it from the window down:
// every node that stands for a template control, by control ID.
void CollectControls(QAccessibleInterface* node, std::map<int, SpokenControl>& controls) {
  if (node == nullptr) return;
  bool is_id = false;
  const int id = node->object() != nullptr ? node->object()->objectName().toInt(&is_id) : 0;
  if (is_id) controls[id] = {node->text(QAccessible::Name), node->role()};
  for (int i = 0; i < node->childCount(); ++i) CollectControls(node->child(i), controls);
}

class AccessibilityTest : public MainWindowTest {
 protected:
  std::map<int, SpokenControl> SpokenControls() {
    std::map<int, SpokenControl> controls;
    CollectControls(QAccessible::queryAccessibleInterface(window()), controls);
    return controls;
  }
  std::string NameOf(int id) { return SpokenControls()[id].name.toStdString(); }
};

// A label may share its text with the control it stands beside; the controls
// a user works with are told apart by their names.
TEST_F(AccessibilityTest, EveryControlHasASpeakableNameAndNoTwoInputsShareOne) {
  ASSERT_TRUE(Open());
  const std::map<int, SpokenControl> controls = SpokenControls();

  std::set<QString> input_names;
  for (const auto& control : ids::Dialog102().controls) {
    const auto found = controls.find(control.id);
    ASSERT_NE(found, controls.end()) << "control " << control.id << " is not in the tree";
    const auto& [name, role] = found->second;
    EXPECT_FALSE(name.trimmed().isEmpty()) << "control " << control.id;
    EXPECT_FALSE(name.contains(QStringLiteral("――"))) << "control " << control.id;
    if (role != QAccessible::StaticText && role != QAccessible::Grouping) {
      EXPECT_TRUE(input_names.insert(name).second)
          << "control " << control.id << " shares its name " << name.toStdString();
    }
  }
}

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

TEST_F(AccessibilityTest, FontButtonIsNamedByTheFaceItShows) {
  WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  EXPECT_EQ(NameOf(ids::IDC_FONT_BUTTON), "IPAex明朝");
}

}  // namespace
}  // namespace window_test
