/*
 * Checks which control of a new dialog gets the focus when the dialog does not choose one itself.
 * A small template offers four tab stops, FocusDialog hides one during initialisation, and the
 * test creates the dialog on the Qt backend and asks QApplication where the focus went.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <array>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_dialog_host.h"
#include "framework/dialog.h"
#include "framework/win_app.h"

namespace window_test {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

constexpr int kDisabledButton = 1;
constexpr int kHiddenEdit = 2;
constexpr int kShownEdit = 3;
constexpr int kLastEdit = 4;

// Tab stops in this order: a disabled button, an edit the initialisation
// hides, then two edits that can take the focus.
constexpr std::array kControls{
    ControlTemplate{.id = kDisabledButton,
                    .kind = ControlKind::kPushButton,
                    .text = "button",
                    .styles = platform::kTabStop | platform::kDisabled,
                    .rect = {4, 4, 40, 12}},
    ControlTemplate{.id = kHiddenEdit,
                    .kind = ControlKind::kEdit,
                    .styles = platform::kTabStop | platform::kBorder,
                    .rect = {4, 20, 40, 12}},
    ControlTemplate{.id = kShownEdit,
                    .kind = ControlKind::kEdit,
                    .styles = platform::kTabStop | platform::kBorder,
                    .rect = {4, 36, 40, 12}},
    ControlTemplate{.id = kLastEdit,
                    .kind = ControlKind::kEdit,
                    .styles = platform::kTabStop | platform::kBorder,
                    .rect = {4, 52, 40, 12}},
};

constexpr platform::DialogTemplate kTemplate{
    .caption = "focus",
    .font_face = "DejaVu Sans",
    .font_points = 9,
    .rect = {0, 0, 60, 70},
    .controls = kControls,
};

// Hides its second tab stop and fills the edits, leaving the focus to the
// dialog manager.
class FocusDialog : public CDialog {
 public:
  FocusDialog() : CDialog(kTemplate, nullptr) {}

 protected:
  bool OnInitDialog() override {
    GetDlgItem(kHiddenEdit).ShowWindow(SW_HIDE);
    // The hidden edit is filled too, so that being hidden is the only thing that sets it apart
    // from the next one.
    for (const int id : {kHiddenEdit, kShownEdit, kLastEdit}) {
      GetDlgItem(id).SetWindowText("some text");
    }
    return true;
  }
};

// Control 1 is disabled and control 2 hidden, so the focus belongs to control 3. Control 4 could
// take it as well and shows that the first match wins.
TEST(InitialFocusOfADialog, GoesToTheFirstTabStopThatIsShownAndEnabledWithItsTextSelected) {
  CWinApp app;
  platform::qt::QtBackend backend;
  // The backend is set before the dialog is created on it. The dialog is declared last and so is
  // destroyed before the backend and the application.
  app.SetBackend(backend);
  FocusDialog dialog;
  ASSERT_TRUE(dialog.Create());
  // Lets the pending show and focus events arrive before the focus is read.
  QApplication::processEvents();
  auto& host = static_cast<platform::qt::QtDialogHost&>(dialog.Host());
  auto* edit = qobject_cast<QLineEdit*>(host.control(kShownEdit));

  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->selectedText().toStdString(), "some text");
  dialog.EndDialog(IDCANCEL);
}

}  // namespace
}  // namespace window_test
