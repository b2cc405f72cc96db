/*
 * Drives a live main window with synthetic mouse, key and input-method events. Open has to come
 * first: it creates the window and checks that it is active, and Qt reports a focus widget only in
 * an active window, which Press and Commit depend on. Clicks name their target instead.
 */
#include "gui/main_window_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "backends/qt/qt_dialog_host.h"
#include "backends/qt/tab_control.h"
#include "res/resource_ids.h"

namespace window_test {

testing::AssertionResult MainWindowTest::Open() {
  if (!dialog_.Create()) return testing::AssertionFailure() << "the window was not created";
  // Activation arrives as a window-system event.
  QApplication::processEvents();
  if (!window()->isActiveWindow()) return testing::AssertionFailure() << "the window is not active";
  return testing::AssertionSuccess();
}

// A wrong id fails the test without stopping it and still returns null, so a caller that cannot go
// on must assert on the result.
QWidget* MainWindowTest::Control(int id) {
  QWidget* widget = static_cast<platform::qt::QtDialogHost&>(dialog_.Host()).control(id);
  EXPECT_NE(widget, nullptr) << "no control " << id;
  return widget;
}

QTabBar* MainWindowTest::TabBar() {
  return ControlAs<platform::qt::TabControl>(orlenta::res::IDC_TAB)->tabBar();
}

void MainWindowTest::ClickTab(int index) {
  QTest::mouseClick(TabBar(), Qt::LeftButton, Qt::NoModifier, TabBar()->tabRect(index).center());
}

void MainWindowTest::ClickButton(int id) { QTest::mouseClick(Control(id), Qt::LeftButton); }

void MainWindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
  QTest::keyClick(focus, key, modifiers);
}

void MainWindowTest::Commit(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(focus, &event);
}

void MainWindowTest::GenerateConfirmed() {
  // Scripted before the click, because the button's handler runs inside it: Yes for the
  // confirmation, then OK for the box that follows.
  ui_.Answer({IDYES, IDOK});
  ClickButton(orlenta::res::IDC_GENERATE);
}

QWidget* MainWindowTest::window() {
  return static_cast<platform::qt::QtDialogHost&>(dialog_.Host()).window();
}

}  // namespace window_test
