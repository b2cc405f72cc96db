// The framework runs on whatever backend the application was given: a
// dialog's window comes from it, and the boxes, pickers and the shell go to
// it, owned by the main window while it runs. No toolkit here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "framework/backend.h"
#include "framework/common_dialogs.h"
#include "framework/dialog.h"
#include "framework/message_box.h"
#include "framework/win_app.h"

namespace {

using platform::DialogHost;
using testing::_;
using testing::NiceMock;
using testing::Return;

// Stands in for a dialog's window. The override on every method makes the build fail when a
// signature in DialogHost changes, instead of leaving a mock that is no longer called.
class MockHost : public DialogHost {
 public:
  MOCK_METHOD(void, CreateControls, (), (override));
  MOCK_METHOD(void, AcceptDrops, (std::vector<std::string>), (override));
  MOCK_METHOD(void, ShowCentred, (), (override));
  MOCK_METHOD(void, RunModal, (), (override));
  MOCK_METHOD(void, EndModal, (int), (override));
  MOCK_METHOD(void, SetOuterSize, (int, int), (override));
  MOCK_METHOD(void, SetIcon, (const platform::Icon&), (override));
  MOCK_METHOD(CPoint, CursorPosInClient, (), (const, override));
  MOCK_METHOD(std::string, GetText, (int), (const, override));
  MOCK_METHOD(void, SetText, (int, std::string_view), (override));
  MOCK_METHOD(void, Show, (int, int), (override));
  MOCK_METHOD(void, Move, (int, const CRect&, bool), (override));
  MOCK_METHOD(CRect, ControlRect, (int), (const, override));
  MOCK_METHOD(int, GetCheck, (int), (const, override));
  MOCK_METHOD(void, SetCheck, (int, int), (override));
  MOCK_METHOD(void, InsertTab, (int, int, std::string_view), (override));
  MOCK_METHOD(int, GetTabCount, (int), (const, override));
  MOCK_METHOD(int, GetCurSel, (int), (const, override));
  MOCK_METHOD(void, SetCurSel, (int, int), (override));
  MOCK_METHOD(void, SetUpDownPos, (int, int), (override));
  MOCK_METHOD(void, SetUpDownRange, (int, int, int), (override));
  MOCK_METHOD(bool, CanTakeFocus, (int), (const, override));
  MOCK_METHOD(void, SetFocus, (int), (override));
  MOCK_METHOD(void, SelectAllText, (int), (override));
  MOCK_METHOD(void, Invalidate, (int), (override));
  MOCK_METHOD(void, SetAccessibleName, (int, std::string_view), (override));
  MOCK_METHOD(void, SetCursor, (const platform::Picture*), (override));
};

class MockBackend : public platform::Backend {
 public:
  MOCK_METHOD(std::unique_ptr<DialogHost>, CreateDialogHost,
              (const platform::DialogTemplate&, platform::DialogEvents&), (override));
  MOCK_METHOD(int, MessageBox, (DialogHost*, std::string_view, std::string_view, UINT), (override));
  // The array type has its own parentheses because the comma in its template arguments would
  // otherwise split the macro's argument.
  MOCK_METHOD(std::optional<COLORREF>, ChooseColor,
              (DialogHost*, COLORREF, (std::array<COLORREF, 16>&)), (override));
  MOCK_METHOD(bool, ChooseFont, (DialogHost*, platform::FontDescription&, int, int), (override));
  MOCK_METHOD(std::string, BrowseForFolder, (DialogHost*, std::string_view), (override));
  MOCK_METHOD(std::string, ChooseSaveFile, (DialogHost*, const platform::SaveFileRequest&),
              (override));
  MOCK_METHOD(void, OpenHelp, (const std::string&), (override));
  MOCK_METHOD(void, ShellOpen, (std::string_view), (override));
  MOCK_METHOD(std::string, DesktopFolder, (), (const, override));
};

// OpenDialog() matches this object by address through testing::Ref, so the dialog has to pass on
// this very template and not a copy.
constexpr platform::DialogTemplate kTemplate{.caption = "seam"};

class EmptyDialog : public CDialog {
 public:
  EmptyDialog() : CDialog(kTemplate, nullptr) {}
};

// Connects an application to a mock backend. The constructor's body runs after all members exist,
// so SetBackend gets a finished backend_. Members go in reverse order, which destroys dialog_
// before the backend its host came from.
class BackendSeamTest : public testing::Test {
 protected:
  BackendSeamTest() {
    app_.m_pszAppName = "orlenta";
    app_.SetBackend(backend_);
  }

  // Creates the dialog on a host of the backend; returns that host.
  MockHost* OpenDialog() {
    // NiceMock keeps calls that no test expects, such as those made while the dialog is set up,
    // from printing warnings.
    auto host = std::make_unique<NiceMock<MockHost>>();
    // The plain pointer is taken before the unique_ptr moves into the expectation. It does not own
    // the host and is good only while the dialog keeps it.
    MockHost* made = host.get();
    // ByMove is needed because a unique_ptr cannot be copied. WillOnce also means that a test can
    // open the dialog this way just once.
    EXPECT_CALL(backend_, CreateDialogHost(testing::Ref(kTemplate), _))
        .WillOnce(Return(testing::ByMove(std::move(host))));
    EXPECT_TRUE(dialog_.Create());
    return made;
  }

  CWinApp app_;
  NiceMock<MockBackend> backend_;
  EmptyDialog dialog_;
};

TEST_F(BackendSeamTest, ADialogGetsItsWindowFromTheApplicationsBackend) {
  MockHost* host = OpenDialog();

  // Compares addresses: the dialog must work on the backend's own host object, not on another one
  // around it.
  EXPECT_EQ(&dialog_.Host(), host);
}

// All expectations are set first and the calls follow. Each picker's answer is also chosen to show
// how its wrapper translates it for the caller.
TEST_F(BackendSeamTest, BoxesPickersAndTheShellGoToItOwnedByTheRunningMainWindow) {
  MockHost* host = OpenDialog();
  // From here on the dialog is the application's main window. Its host already exists, and that
  // host is the owner the calls below must name.
  app_.m_pMainWnd = &dialog_;

  // The caller gives the text alone. The caption comes from m_pszAppName, and the exclamation icon
  // is added because no icon was asked for.
  EXPECT_CALL(backend_, MessageBox(host, "text", "orlenta", MB_OK | MB_ICONEXCLAMATION))
      .WillOnce(Return(IDOK));
  // No colour from the backend means the user cancelled, which DoModal() turns into IDCANCEL. The
  // 0 is the colour a dialog made without arguments starts from.
  EXPECT_CALL(backend_, ChooseColor(host, 0, _)).WillOnce(Return(std::nullopt));
  EXPECT_CALL(backend_, BrowseForFolder(host, "title")).WillOnce(Return(""));
  // Field compares the title alone, so the other parts of the request may take any value.
  EXPECT_CALL(backend_,
              ChooseSaveFile(host, testing::Field(&platform::SaveFileRequest::title, "save title")))
      .WillOnce(Return("/chosen.html"));
  EXPECT_CALL(backend_, ShellOpen("https://orlenta.example.org/"));
  EXPECT_CALL(backend_, OpenHelp(app_.m_pszHelpFilePath));

  EXPECT_EQ(AfxMessageBox("text"), IDOK);
  EXPECT_EQ(CColorDialog().DoModal(), IDCANCEL);
  EXPECT_EQ(BrowseForFolderPath("title"), "");
  EXPECT_EQ(ChooseSaveFilePath({.title = "save title"}), "/chosen.html");
  ShellOpen("https://orlenta.example.org/");
  app_.OnHelp();
}

// The fixture's dialog is neither created nor made the main window here, so there is no host to
// own the box and the backend must get a null owner.
TEST_F(BackendSeamTest, BeforeTheMainWindowRunsABoxHasNoOwner) {
  // The flags are left open because the test above already fixes them.
  EXPECT_CALL(backend_, MessageBox(nullptr, "text", "orlenta", _)).WillOnce(Return(IDOK));

  AfxMessageBox("text");
}

// Uses a bare application, since the fixture would give it a backend. EXPECT_DEATH runs the call
// in a child process and looks for the message in its error output. GoogleTest runs suites whose
// names end in DeathTest before the others.
TEST(BackendSeamDeathTest, AnApplicationGivenNoBackendSaysSo) {
  CWinApp app;

  EXPECT_DEATH(app.GetBackend(), "no window system was given");
}

}  // namespace
