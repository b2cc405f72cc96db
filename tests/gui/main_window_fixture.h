#pragma once

#include <gtest/gtest.h>

#include <QTabBar>
#include <QWidget>
#include <string>

#include "framework/win_app.h"
#include "gui/scripted_ui.h"
#include "support/temp_dir.h"
#include "window/page_builder_dlg.h"

namespace window_test {

// The main window on real widgets, with its settings file and output folder in
// a fresh folder and every box answered by the script.
class MainWindowTest : public testing::Test {
 public:
  MainWindowTest();
  void TearDown() override;

  // The settings file as the program finds it at start.
  void WriteSettings(const std::string& ini_text) const;
  // A settings section that sends the page into the test's folder.
  std::string PageFolderSettings() const;
  std::string PagePath() const { return dir_.File("desk.htm"); }
  std::string SettingsText() const;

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

 protected:
  testing_support::TempDir dir_;
  CWinApp app_;
  ScriptedUi ui_;
  CPageBuilderDlg dialog_;
};

}  // namespace window_test
