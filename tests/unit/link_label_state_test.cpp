/*
 * Checks which of two link labels needs repainting as the pointer moves. RepaintOnPointerMove
 * updates the state kept in the labels and names at most one label per call, so a change to both
 * takes two moves. The tests feed in points in order and compare the sequence of answers.
 */
#include "window/link_label_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using orlenta::LabelRepaint;
using orlenta::LinkLabel;

constexpr CPoint kOnHomePage{30, 325};
constexpr CPoint kOnMail{30, 343};
constexpr CPoint kElsewhere{200, 100};

class RestFlagTest : public testing::Test {
 protected:
  RestFlagTest() {
    home_.hot = CRect{25, 322, 240, 338};
    mail_.hot = CRect{25, 340, 220, 356};
  }

  std::vector<LabelRepaint> Moves(std::initializer_list<CPoint> points) {
    std::vector<LabelRepaint> repaints;
    for (const CPoint point : points) {
      repaints.push_back(orlenta::RepaintOnPointerMove(point, home_, mail_));
    }
    return repaints;
  }

  LinkLabel home_;
  LinkLabel mail_;
};

// An empty rectangle contains no point, so the pointer is outside both labels. New labels do not
// count as at rest yet, hence one repaint each, home page first.
TEST_F(RestFlagTest, EmptyRectanglesRepaintEachLabelOnceThenNothing) {
  LinkLabel home, mail;
  std::vector<LabelRepaint> repaints;
  for (int i = 0; i < 3; ++i) repaints.push_back(orlenta::RepaintOnPointerMove({0, 0}, home, mail));
  EXPECT_EQ(repaints,
            (std::vector{LabelRepaint::kHomePage, LabelRepaint::kMail, LabelRepaint::kNone}));
}

TEST_F(RestFlagTest, EnteringAndLeavingALabelRepaintsItOnceEach) {
  Moves({kElsewhere, kElsewhere});  // both at rest
  EXPECT_EQ(Moves({kOnHomePage, kOnHomePage, kElsewhere, kElsewhere}),
            (std::vector{LabelRepaint::kHomePage, LabelRepaint::kNone, LabelRepaint::kHomePage,
                         LabelRepaint::kNone}));
  EXPECT_EQ(Moves({kOnMail, kOnMail, kElsewhere}),
            (std::vector{LabelRepaint::kMail, LabelRepaint::kNone, LabelRepaint::kMail}));
}

// Entering the mail label leaves the home page label highlighted. The next two moves outside
// restore them one at a time.
TEST_F(RestFlagTest, PassingFromOneLabelToTheOtherRestoresBothOnlyOutside) {
  Moves({kElsewhere, kElsewhere});
  EXPECT_EQ(Moves({kOnHomePage, kOnMail, kElsewhere, kElsewhere, kElsewhere}),
            (std::vector{LabelRepaint::kHomePage, LabelRepaint::kMail, LabelRepaint::kHomePage,
                         LabelRepaint::kMail, LabelRepaint::kNone}));
}

// x = 25 and y = 322 are inside, while x = 240, the right edge, is already outside.
TEST_F(RestFlagTest, HotRectanglesIncludeLeftAndTopEdgesOnly) {
  Moves({kElsewhere, kElsewhere});
  EXPECT_EQ(Moves({{25, 322}}), std::vector{LabelRepaint::kHomePage});
  Moves({kElsewhere});
  EXPECT_EQ(Moves({{240, 330}}), std::vector{LabelRepaint::kNone});
}

}  // namespace
