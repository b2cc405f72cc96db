#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/win_app.h"
#include "support/temp_dir.h"
#include "window/page_builder_dlg.h"

namespace testing_support {

// The main window on a backend whose boxes the modal script answers, with its
// settings file and output folder in a fresh folder. A box left scripted but
// never shown fails the test.
template <class ScriptedBackend>
class ScriptedWindowTest : public testing::Test {
 public:
  // A first run sends the page into the test's folder too.
  ScriptedWindowTest()
      : dialog_(
            {.default_folder = dir_.path().string() + "/", .chosen = orlenta::kLinuxFolderRule}) {
    app_.m_pszProfileName = dir_.File("orlenta.ini");
    app_.m_pszAppName = "orlenta";
    app_.SetBackend(ui_);
    // As the application object does for its run: the window owns every box.
    app_.m_pMainWnd = &dialog_;
  }

  void TearDown() override {
    EXPECT_TRUE(ui_.AllAnswersUsed()) << "a scripted box was never shown";
  }

  // The settings file as the program finds it at start.
  void WriteSettings(const std::string& ini_text) const {
    WriteBytes(app_.m_pszProfileName, ini_text);
  }
  // A settings section that sends the page into the test's folder.
  std::string PageFolderSettings() const {
    return "[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + dir_.path().string() + "/\r\n";
  }
  std::string PagePath() const { return dir_.File("desk.htm"); }
  std::string SettingsText() const { return ReadBytes(app_.m_pszProfileName); }

 protected:
  TempDir dir_;
  CWinApp app_;
  ScriptedBackend ui_;
  CPageBuilderDlg dialog_;
};

}  // namespace testing_support
