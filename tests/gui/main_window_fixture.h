#pragma once

#include <gtest/gtest.h>

#include <QTabBar>
#include <QWidget>

#include "gui/scripted_ui.h"
#include "support/scripted_window_test.h"

namespace window_test {

// The main window on real widgets, every box answered by the script.
class MainWindowTest : public testing_support::ScriptedWindowTest<ScriptedUi> {
 public:
  // Creates, initialises and shows the window, as the start of the modal run.
  testing::AssertionResult Open();
  QWidget* Control(int id);
  template <class Widget>
  Widget* ControlAs(int id) {
    return qobject_cast<Widget*>(Control(id));
  }
  QTabBar* TabBar();
  void ClickTab(int index);
  void ClickButton(int id);
  // A key pressed and released where the keyboard focus is.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QWidget* window();
  // Text as an input method commits it into the focused control.
  void Commit(const QString& text);
  // The generate button on the detail page, confirmed: the page is written.
  void GenerateConfirmed();
};

}  // namespace window_test
