#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fake_backend/fake_backend.h"
#include "framework/win_app.h"
#include "support/temp_dir.h"
#include "window/page_builder_dlg.h"

namespace window_test {

// The main window on the fake backend, with its settings file and output
// folder in a fresh folder and every box answered by the script.
class WindowTest : public testing::Test {
 public:
  WindowTest();
  void TearDown() override;

  // The settings file as the program finds it at start.
  void WriteSettings(const std::string& ini_text) const;
  // A settings section that sends the page into the test's folder.
  std::string PageFolderSettings() const;
  std::string PagePath() const { return dir_.File("desk.htm"); }
  std::string SettingsText() const;

  // Creates, initialises and shows the window, as the start of the modal run.
  testing::AssertionResult Open();
  fake_backend::FakeDialogHost& Host();
  void ClickTab(int index);
  void ClickButton(int id) { Host().Click(id); }
  // A key pressed where the keyboard focus is.
  void Press(UINT key, UINT modifiers = 0) { Host().Press(key, modifiers); }
  // A click into the edit, then the text typed there.
  void TypeInto(int id, std::string_view text);
  // The generate button on the detail page, confirmed: the page is written.
  void GenerateConfirmed();

 protected:
  testing_support::TempDir dir_;
  CWinApp app_;
  fake_backend::FakeBackend ui_;
  CPageBuilderDlg dialog_;
};

}  // namespace window_test
