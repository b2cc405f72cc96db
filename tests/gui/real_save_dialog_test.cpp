// The real save dialog of the backend, offscreen, driven from the export
// button: what it asks in Japanese, the file type it lists, the extension it
// gives a bare name, and the file written where the user named it.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "gui/main_window_fixture.h"
#include "gui/real_dialogs.h"
#include "res/resource_ids.h"
#include "support/temp_dir.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

using RealSaveDialogTest = MainWindowTest;

TEST_F(RealSaveDialogTest, WritesTheBookmarksWhereTheUserNamedThemWithTheExtensionAdded) {
  WriteSettings(
      "[KOBARRA ORLENTA-ADDRESS]\r\nURL-1=https://first.example/\r\n"
      "[KOBARRA ORLENTA-NICKNAME]\r\nNAME-1=最初\r\n");
  ASSERT_TRUE(Open());
  ClickTab(1);
  const std::filesystem::path bare_name = dir_.path() / "リンク";
  RealDialogs dialogs;
  dialogs.Then([&](QWidget& modal) {
    auto* chooser = qobject_cast<QFileDialog*>(&modal);
    ASSERT_NE(chooser, nullptr) << modal.windowTitle().toStdString() << " is no file dialog";
    EXPECT_EQ(chooser->windowTitle().toStdString(), "ブックマークの書き出し");
    EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(chooser->nameFilters(), QStringList{"HTML (*.html *.htm)"});
    auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr) << "the dialog has no file name field";
    EXPECT_EQ(name->text().toStdString(), "bookmarks.html");
    // A name typed without its extension, confirmed as the Save button does.
    name->setText(QString::fromStdString(bare_name.string()));
    static_cast<QDialog*>(chooser)->accept();
  });
  dialogs.Then(AnswerBox(QMessageBox::Ok));

  ClickButton(ids::IDC_EXPORT_BUTTON);

  EXPECT_TRUE(dialogs.AllHandled());
  EXPECT_NE(testing_support::ReadBytes(bare_name.string() + ".html")
                .find("<DT><A HREF=\"https://first.example/\">最初</A>"),
            std::string::npos);
}

}  // namespace
}  // namespace window_test
