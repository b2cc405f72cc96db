#include <QApplication>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "gui/main_window_fixture.h"
#include "support/case_name.h"
#include "support/window_pages.h"

namespace window_test {
namespace {

// The tab row of the Qt backend leaves the wheel alone (tab_control.cpp): a
// turn of the mouse wheel over it, on the page it starts from.
struct WheelTurn {
  const char* name;
  int tab;
  int angle;  // eighths of a degree: 120 is one notch away from the user
};

class WheelTest : public MainWindowTest, public testing::WithParamInterface<WheelTurn> {
 protected:
  WheelTest() { WriteSettings("[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAex明朝\r\n"); }

  void ExpectShown(const std::vector<int>& shown, const std::vector<int>& hidden) {
    for (const int id : shown) EXPECT_TRUE(Control(id)->isVisible()) << id;
    for (const int id : hidden) EXPECT_FALSE(Control(id)->isVisible()) << id;
  }
};

TEST_P(WheelTest, OverTheTabRowSwitchesNoPage) {
  ASSERT_TRUE(Open());
  if (GetParam().tab != 0) ClickTab(GetParam().tab);
  const std::string stored = SettingsText();
  const QPoint on_tabs = TabBar()->tabRect(GetParam().tab).center();

  for (int notch = 0; notch < 3; ++notch) {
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
