/*
 * Switches between the link page (tab 0) and the detail page (tab 1) and compares the settings
 * file and the visible controls afterwards. Leaving a page writes that page's group of keys, and
 * entering the detail page reads the font name back from the file. The fixture seeds the file with
 * just a font, so other keys found later were written by the window. Wheel turns over the tab row
 * must cause none of this.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <set>
#include <string>
#include <vector>

#include "gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/settings_file.h"
#include "support/window_pages.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

std::set<std::string> KeySet(const std::vector<std::string>& keys) {
  return {keys.begin(), keys.end()};
}

// Takes the first set by value, so the additions go into a copy and calls can be nested.
std::set<std::string> Union(std::set<std::string> keys, const std::vector<std::string>& more) {
  keys.insert(more.begin(), more.end());
  return keys;
}

constexpr char kFontTypeKey[] = "KOBARRA ORLENTA-FONT/FONT-TYPE";

class PageSwitchTest : public MainWindowTest {
 protected:
  // Written in the constructor so that the file is there before a test calls Open.
  PageSwitchTest() { WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n"); }

  // Compared as a set: the order of the keys in the file does not matter here, nor would a
  // repeated key show.
  std::set<std::string> StoredKeys() const { return KeySet(KeysInFileOrder(SettingsText())); }

  void ExpectShown(const std::vector<int>& shown, const std::vector<int>& hidden) {
    for (const int id : shown) EXPECT_TRUE(Control(id)->isVisible()) << id;
    for (const int id : hidden) EXPECT_FALSE(Control(id)->isVisible()) << id;
  }
};

TEST_F(PageSwitchTest, ToDetailPageWritesTheLinkGroupAndShowsTheStoredFont) {
  ASSERT_TRUE(Open());

  ClickTab(1);

  EXPECT_EQ(TabBar()->currentIndex(), 1);
  EXPECT_EQ(StoredKeys(), Union({kFontTypeKey}, LinkGroupKeys()));
  ExpectShown(DetailPageIds(), LinkPageIds());
  EXPECT_EQ(ControlAs<QAbstractButton>(ids::IDC_FONT_BUTTON)->text().toStdString(), "IPAex明朝");
}

TEST_F(PageSwitchTest, BackToLinkPageWritesTheStyleGroupOnly) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Read after the first switch, since that switch is what put the link group into the file.
  const std::string stored_url =
      StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-ADDRESS", "URL-1");
  // Neither a link edit changed behind the detail page nor the check box may
  // reach the file through this switch.
  ControlAs<QLineEdit>(ids::UrlEditId(1))->setText("https://changed.example/");
  ClickButton(ids::IDC_STYLE_CHECK);

  ClickTab(0);

  EXPECT_EQ(TabBar()->currentIndex(), 0);
  EXPECT_EQ(StoredKeys(), Union(Union({kFontTypeKey}, LinkGroupKeys()), StyleGroupKeys()));
  EXPECT_EQ(StoredValue(app_.m_pszProfileName, "KOBARRA ORLENTA-ADDRESS", "URL-1"), stored_url);
  ExpectShown(LinkPageIds(), DetailPageIds());
}

TEST_F(PageSwitchTest, FontButtonFollowsTheFileAtEverySwitch) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  // Changes the file behind the open window. The switch to the link page must leave this key
  // alone, and the next one to the detail page must pick it up.
  app_.WriteProfileString("KOBARRA ORLENTA-FONT", "FONT-TYPE", "Noto Serif CJK JP");
  ClickTab(0);

  ClickTab(1);

  EXPECT_EQ(ControlAs<QAbstractButton>(ids::IDC_FONT_BUTTON)->text().toStdString(),
            "Noto Serif CJK JP");
}

// A turn of the mouse wheel over the tab row, on the page it starts from.
struct WheelTurn {
  const char* name;
  int tab;
  int angle;  // eighths of a degree: 120 is one notch away from the user
};

class WheelTest : public PageSwitchTest, public testing::WithParamInterface<WheelTurn> {};

TEST_P(WheelTest, OverTheTabRowSwitchesNoPage) {
  ASSERT_TRUE(Open());
  if (GetParam().tab != 0) ClickTab(GetParam().tab);
  // Taken after the click that selects the starting page, because that click itself writes the
  // link group.
  const std::string stored = SettingsText();
  const QPoint on_tabs = TabBar()->tabRect(GetParam().tab).center();

  for (int notch = 0; notch < 3; ++notch) {
    // An angle of 120 is 15 degrees, so three turns make 45 degrees in one direction. The position
    // is given both in the tab bar's coordinates and on the screen.
    QWheelEvent turn(on_tabs, TabBar()->mapToGlobal(on_tabs), QPoint(), QPoint(0, GetParam().angle),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(TabBar(), &turn);
  }

  EXPECT_EQ(TabBar()->currentIndex(), GetParam().tab);
  EXPECT_EQ(SettingsText(), stored);
  if (GetParam().tab == 0) {
    ExpectShown(LinkPageIds(), DetailPageIds());
  } else {
    ExpectShown(DetailPageIds(), LinkPageIds());
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelTest,
                         testing::Values(WheelTurn{"TowardsTheUserOnTheLinkPage", 0, -120},
                                         WheelTurn{"AwayOnTheLinkPage", 0, 120},
                                         WheelTurn{"AwayOnTheDetailPage", 1, 120},
                                         WheelTurn{"TowardsTheUserOnTheDetailPage", 1, -120}),
                         CaseName());

}  // namespace
}  // namespace window_test
