/*
 * Checks that the boxes and pickers opened from the main window are its children and modal. Each
 * test hands over one handler per expected dialog before the key or click that opens it. The
 * handler checks the dialog and then closes it, and AllHandled at the end catches a dialog that
 * never came.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>

#include "gui/main_window_fixture.h"
#include "gui/real_dialogs.h"
#include "res/resource_ids.h"
#include "support/case_name.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

// A real box or picker of the backend: owned by the main window, which
// centres it and lends it its icon, and modal.
class ModalOwnerTest : public MainWindowTest {
 protected:
  RealDialogs::Handler OwnedThen(QMessageBox::StandardButton answer) {
    return [this, answer](QWidget& modal) {
      ExpectOwned(modal);
      AnswerBox(answer)(modal);
    };
  }
  RealDialogs::Handler OwnedThenCancelled() {
    return [this](QWidget& modal) {
      ExpectOwned(modal);
      qobject_cast<QDialog*>(&modal)->reject();
    };
  }
  // Both checks are non-fatal, so a dialog with the wrong parent is still answered or rejected by
  // the handler and does not stay open.
  void ExpectOwned(const QWidget& modal) {
    EXPECT_EQ(modal.parentWidget(), window()) << modal.windowTitle().toStdString();
    EXPECT_TRUE(modal.isModal()) << modal.windowTitle().toStdString();
  }

  RealDialogs dialogs_;
};

TEST_F(ModalOwnerTest, ConfirmationAndCompletionBoxesOfAGeneration) {
  WriteSettings(PageFolderSettings());
  ASSERT_TRUE(Open());
  dialogs_.Then(OwnedThen(QMessageBox::Yes));
  dialogs_.Then(OwnedThen(QMessageBox::Ok));

  // The key goes to the control that has the focus after opening; Yes then answers the
  // confirmation and Ok the completion box.
  Press(Qt::Key_Return);

  EXPECT_TRUE(dialogs_.AllHandled());
}

TEST_F(ModalOwnerTest, StopBoxOfAFailedGeneration) {
  // The folder is one the test never creates, so the generation is still confirmed with Yes but
  // ends in the stop box.
  WriteSettings("[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER=" + dir_.File("missing") + "/\r\n");
  ASSERT_TRUE(Open());
  dialogs_.Then(OwnedThen(QMessageBox::Yes));
  dialogs_.Then(OwnedThen(QMessageBox::Ok));

  Press(Qt::Key_Return);

  EXPECT_TRUE(dialogs_.AllHandled());
}

// A button of the detail page that opens a picker or the browser.
struct Opener {
  const char* name;
  int button;
};

const Opener kOpeners[] = {
    {"ColorPicker", ids::IDC_BACKCOLOR_BUTTON},
    {"FontPicker", ids::IDC_FONT_BUTTON},
    {"FolderBrowser", ids::IDC_FOLDER_BUTTON},
};

class PickerOwnerTest : public ModalOwnerTest, public testing::WithParamInterface<Opener> {};

TEST_P(PickerOwnerTest, IsOwnedByTheMainWindow) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  dialogs_.Then(OwnedThenCancelled());

  ClickButton(GetParam().button);

  EXPECT_TRUE(dialogs_.AllHandled());
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerOwnerTest, testing::ValuesIn(kOpeners), CaseName());

}  // namespace
}  // namespace window_test
