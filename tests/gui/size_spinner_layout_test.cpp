// The size spinner on the real widgets: where the Qt backend places it.
#include <gtest/gtest.h>

#include <QRect>

#include "backends/qt/control_factory.h"
#include "gui/main_window_fixture.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

using SizeSpinnerLayoutTest = MainWindowTest;

TEST_F(SizeSpinnerLayoutTest, SpinnerTakesTheRightEndOfTheSizeEditsBoxAndTheEditNarrows) {
  ASSERT_TRUE(Open());
  ClickTab(1);
  QRect template_box;
  for (const platform::ControlTemplate& control : orlenta::res::Dialog102().controls) {
    if (control.id == ids::IDC_SIZE_EDIT) {
      // The expected box is worked out from the template with the window's own font, so the test
      // holds whatever font is in use.
      template_box = platform::qt::BaseUnitsOf(window()->font()).ToPixels(control.rect);
    }
  }
  const QRect edit = Control(ids::IDC_SIZE_EDIT)->geometry();
  const QRect spinner = Control(ids::IDC_SIZE_SPIN)->geometry();

  EXPECT_FALSE(edit.intersects(spinner)) << "the spinner covers the edit";
  // Together with the check for overlap, this shows that the spinner's width came out of the
  // edit's own box.
  EXPECT_EQ(edit.united(spinner), template_box);
  // QRect::right() is left + width - 1: an edit at 10 and 40 wide ends at 49, so the spinner must
  // start at 50.
  EXPECT_EQ(spinner.left(), edit.right() + 1);
  EXPECT_EQ(spinner.height(), edit.height());
  EXPECT_GT(edit.width(), spinner.width()) << "no room left for the size";
}

}  // namespace
}  // namespace window_test
