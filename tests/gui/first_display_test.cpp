#include <QApplication>

#include "gui/main_window_fixture.h"
#include "gui/window_pages.h"
#include "res/resource_ids.h"

namespace gui_test {
namespace {

namespace ids = orlenta::res;

using FirstDisplayTest = MainWindowTest;

TEST_F(FirstDisplayTest, ShowsTheLinkPageWithTheFirstUrlFocused) {
  ASSERT_TRUE(Open());

  EXPECT_EQ(TabBar()->currentIndex(), 0);
  EXPECT_TRUE(Control(ids::IDC_TAB)->isVisible());
  for (const int id : LinkPageIds()) EXPECT_TRUE(Control(id)->isVisible()) << id;
  for (const int id : DetailPageIds()) EXPECT_FALSE(Control(id)->isVisible()) << id;
  EXPECT_EQ(QApplication::focusWidget(), Control(ids::UrlEditId(1)));
}

TEST_F(FirstDisplayTest, WindowKeepsItsSize) {
  ASSERT_TRUE(Open());
  const QSize shown = window()->size();

  window()->resize(shown + QSize(120, 80));

  EXPECT_EQ(window()->size(), shown);
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

}  // namespace
}  // namespace gui_test
