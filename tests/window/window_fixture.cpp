#include "window/window_fixture.h"

#include "res/resource_ids.h"

namespace window_test {

// A first run sends the page into the test's folder too.
WindowTest::WindowTest()
    : dialog_({.default_folder = dir_.path().string() + "/", .chosen = orlenta::kLinuxFolderRule}) {
  app_.m_pszProfileName = dir_.File("orlenta.ini");
  app_.m_pszAppName = "orlenta";
  app_.SetBackend(ui_);
  // As the application object does for its run: the window owns every box.
  app_.m_pMainWnd = &dialog_;
}

void WindowTest::TearDown() {
  EXPECT_TRUE(ui_.AllAnswersUsed()) << "a scripted box was never shown";
}

void WindowTest::WriteSettings(const std::string& ini_text) const {
  testing_support::WriteBytes(app_.m_pszProfileName, ini_text);
}

std::string WindowTest::PageFolderSettings() const {
  return "[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + dir_.path().string() + "/\r\n";
}

std::string WindowTest::SettingsText() const {
  return testing_support::ReadBytes(app_.m_pszProfileName);
}

testing::AssertionResult WindowTest::Open() {
  if (!dialog_.Create()) return testing::AssertionFailure() << "the window was not created";
  // The window system paints the window it has just shown.
  Host().DeliverPosted();
  if (!Host().IsWindowShown()) return testing::AssertionFailure() << "the window is not shown";
  return testing::AssertionSuccess();
}

fake_backend::FakeDialogHost& WindowTest::Host() {
  return static_cast<fake_backend::FakeDialogHost&>(dialog_.Host());
}

void WindowTest::ClickTab(int index) { Host().SelectTab(orlenta::res::IDC_TAB, index); }

void WindowTest::TypeInto(int id, std::string_view text) {
  Host().Click(id);
  Host().Type(text);
}

void WindowTest::GenerateConfirmed() {
  ui_.Answer({IDYES, IDOK});
  ClickButton(orlenta::res::IDC_GENERATE);
}

}  // namespace window_test
