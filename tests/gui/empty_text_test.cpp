// Emptying an edit through the backend leaves it as the toolkit's own
// setText("") would, whatever the edit went through before.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "backends/qt/qt_dialog_host.h"
#include "framework/dialog_host.h"
#include "support/no_dialog_events.h"

namespace window_test {
namespace {

constexpr int kEditId = 3;
const platform::ControlTemplate kControls[] = {
    {.id = kEditId, .kind = platform::ControlKind::kEdit, .rect = {0, 0, 80, 12}},
};
const platform::DialogTemplate kTemplate{
    .caption = "Edit",
    .font_face = "DejaVu Sans",
    .font_points = 9,
    .rect = {0, 0, 100, 30},
    .controls = kControls,
};

struct EditState {
  QString text;
  bool undo = false;
  bool redo = false;
  bool modified = false;
  int cursor = 0;

  // Compares all five fields, so two edits that are both empty still differ when only one can
  // undo.
  friend bool operator==(const EditState&, const EditState&) = default;
};

EditState StateOf(const QLineEdit& edit) {
  return {edit.text(), edit.isUndoAvailable(), edit.isRedoAvailable(), edit.isModified(),
          edit.cursorPosition()};
}

// Puts an edit of the host and a plain QLineEdit through the same history, then empties one
// through the host and the other with setText. The plain one supplies the expected state, so no
// toolkit behaviour is spelled out here.
TEST(EmptyTextTest, AnEmptyTextLeavesAnEditAsTheToolkitsOwnSettingDoes) {
  struct Case {
    const char* name;
    void (*before)(QLineEdit& edit);
  };
  const Case cases[] = {
      {"NeverFilled", [](QLineEdit&) {}},
      {"Filled", [](QLineEdit& edit) { edit.setText("http://a/"); }},
      {"EmptiedByTheUser",
       [](QLineEdit& edit) {
         // Deleting the selection leaves the text empty but the edit modified and with a step to
         // undo. Skipping the call because the text is already empty would keep both, while
         // setText("") clears them.
         edit.setText("http://a/");
         edit.selectAll();
         edit.del();
       }},
      {"UndoneByTheUser",
       [](QLineEdit& edit) {
         // Here the text is empty again with a step left to redo, which setText("") also drops.
         edit.insert("a");
         edit.undo();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new host and a new twin, so no history carries over.
    testing_support::NoDialogEvents events;
    platform::qt::QtDialogHost host(kTemplate, events);
    host.CreateControls();
    auto* edit = qobject_cast<QLineEdit*>(host.control(kEditId));
    ASSERT_NE(edit, nullptr);
    QLineEdit twin;
    c.before(*edit);
    c.before(twin);

    host.SetText(kEditId, "");
    twin.setText("");

    EXPECT_EQ(StateOf(*edit), StateOf(twin));
  }
}

}  // namespace
}  // namespace window_test
