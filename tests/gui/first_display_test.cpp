/*
 * Checks the main window as it first appears: which page shows, where the focus is, which font is
 * in use and that the size is fixed. Settings are written before Open where a test needs stored
 * values, and the checks then read the live widgets.
 */
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "build_config.h"
#include "support/case_name.h"

#include "gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "support/window_pages.h"

namespace window_test {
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

// What the first URL edit holds at start, and what the user then types.
struct FocusedText {
  const char* name;
  std::string settings;
  // The text expected in the edit at start. With no settings at all this is the built-in home page
  // address.
  std::string stored_url;
};

class InitialFocusTest : public MainWindowTest, public testing::WithParamInterface<FocusedText> {};

TEST_P(InitialFocusTest, FocusedEditHasItsWholeTextSelectedSoTypingReplacesIt) {
  WriteSettings(GetParam().settings);
  ASSERT_TRUE(Open());
  auto* edit = ControlAs<QLineEdit>(ids::UrlEditId(1));
  ASSERT_EQ(QApplication::focusWidget(), edit);
  ASSERT_EQ(edit->text().toStdString(), GetParam().stored_url);

  EXPECT_EQ(edit->selectedText().toStdString(), GetParam().stored_url);
  // Without the selection these keys would be inserted into the address instead of replacing it.
  QTest::keyClicks(edit, "typed");
  EXPECT_EQ(edit->text().toStdString(), "typed");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, InitialFocusTest,
    testing::Values(FocusedText{"FirstRun", "", orlenta::build::kHomePageUrl},
                    FocusedText{"StoredUrl",
                                "[KOBARRA ORLENTA-ADDRESS]\r\nURL-1=https://stored.example/\r\n",
                                "https://stored.example/"}),
    CaseName());

// The window's face is set for the toolkit's default only while its controls
// are made.
TEST_F(FirstDisplayTest, LeavesTheToolkitsDefaultFaceAsItWas) {
  // Has to be read before Open, since making the controls is what changes the default font for a
  // while.
  const QFont before = QApplication::font();
  ASSERT_TRUE(Open());

  EXPECT_EQ(QApplication::font(), before);
  // Shows that the window did get a face of its own; otherwise the check above would pass with no
  // font ever set.
  EXPECT_NE(window()->font(), before);
  EXPECT_EQ(Control(ids::UrlEditId(1))->font(), window()->font());
}

TEST_F(FirstDisplayTest, WindowKeepsItsSize) {
  ASSERT_TRUE(Open());
  const QSize shown = window()->size();

  // Qt bounds resize() by the minimum and maximum size of the widget, so a request for 120 by 80
  // more pixels changes nothing only if the maximum holds it back.
  window()->resize(shown + QSize(120, 80));

  EXPECT_EQ(window()->size(), shown);
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

}  // namespace
}  // namespace window_test
