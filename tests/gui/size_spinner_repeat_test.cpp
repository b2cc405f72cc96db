// The size spinner's arrows held down with the pointer: steps again after the
// toolkit's spin-box delay, then at its rate, until let go; a click steps once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <vector>

#include "gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "support/case_name.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;

// A timer's wait is whole milliseconds.
constexpr qint64 kTimerSlackNs = 1'000'000;

// Records when each change of the size comes, in nanoseconds since the latest PressAt, so that the
// tests can check both the number of steps and the gaps between them.
class SizeSpinnerRepeatTest : public MainWindowTest {
 protected:
  // The first run's size is 5, within 1 to 7.
  void SetUp() override {
    ASSERT_TRUE(Open());
    ClickTab(1);
    spinner_ = Control(ids::IDC_SIZE_SPIN);
    edit_ = ControlAs<QLineEdit>(ids::IDC_SIZE_EDIT);
    ASSERT_EQ(edit_->text(), "5");
    // Connected only once the page is open, so that filling the edit does not count as a step. The
    // signal comes only when the text differs, so a repeat at a limit adds no entry.
    QObject::connect(edit_, &QLineEdit::textChanged,
                     [this] { steps_at_.push_back(clock_.nsecsElapsed()); });
  }
  // Asked of the spinner's own style, so that the expected times follow the style the test runs
  // under.
  int Wait(QStyle::StyleHint hint) const {
    return spinner_->style()->styleHint(hint, nullptr, spinner_);
  }
  // A quarter and three quarters of the way down: in a spinner 20 high, y is 5 for the up arrow
  // and 15 for the down arrow.
  QPoint UpArrow() const { return {spinner_->width() / 2, spinner_->height() / 4}; }
  QPoint DownArrow() const { return {spinner_->width() / 2, spinner_->height() * 3 / 4}; }
  void PressAt(QPoint point) {
    // Started before the press is sent, because the press itself steps and the slot reads the
    // clock at once.
    clock_.start();
    QTest::mousePress(spinner_, Qt::LeftButton, Qt::NoModifier, point);
  }
  void ReleaseAt(QPoint point) {
    QTest::mouseRelease(spinner_, Qt::LeftButton, Qt::NoModifier, point);
  }
  // Long enough for the delay and a few repeats.
  void WaitPastSeveralRepeats() {
    // qWait keeps the event loop running, so a repeat still pending would fire and be seen.
    QTest::qWait(Wait(QStyle::SH_SpinBox_ClickAutoRepeatThreshold) +
                 4 * Wait(QStyle::SH_SpinBox_ClickAutoRepeatRate));
  }

  QWidget* spinner_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QElapsedTimer clock_;
  std::vector<qint64> steps_at_;
};

struct ClickedArrow {
  const char* name;
  bool up;
  const char* size_after;
};

const ClickedArrow kClickedArrows[] = {
    {"UpArrow", true, "6"},
    {"DownArrow", false, "4"},
};

class ClickedArrowTest : public SizeSpinnerRepeatTest,
                         public testing::WithParamInterface<ClickedArrow> {};

TEST_P(ClickedArrowTest, StepsOnceHoweverLongTheWaitAfterIt) {
  const QPoint arrow = GetParam().up ? UpArrow() : DownArrow();

  PressAt(arrow);
  // No events are processed between press and release, so the one step expected is the press's
  // own.
  ReleaseAt(arrow);
  WaitPastSeveralRepeats();

  EXPECT_EQ(edit_->text().toStdString(), GetParam().size_after);
  EXPECT_EQ(steps_at_.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Arrows, ClickedArrowTest, testing::ValuesIn(kClickedArrows), CaseName());

TEST_F(SizeSpinnerRepeatTest, HeldArrowStepsAgainAfterTheDelayThenAtTheRateToTheLimit) {
  PressAt(DownArrow());
  EXPECT_EQ(edit_->text(), "4") << "the press itself steps";
  // Three repeats lead from 4 to 1. The time limit is generous because it only ends a wait that
  // would never succeed.
  EXPECT_TRUE(QTest::qWaitFor([this] { return edit_->text() == "1"; }, 10'000));
  // Still held at the limit: the repeats due in this time must change nothing.
  WaitPastSeveralRepeats();
  ReleaseAt(DownArrow());

  EXPECT_EQ(edit_->text(), "1") << "past the lower limit";
  ASSERT_EQ(steps_at_.size(), 4U) << "5 to 1 is four steps";
  const qint64 delay_ns = Wait(QStyle::SH_SpinBox_ClickAutoRepeatThreshold) * 1'000'000LL;
  const qint64 rate_ns = Wait(QStyle::SH_SpinBox_ClickAutoRepeatRate) * 1'000'000LL;
  // Entry 0 is the press, so entry 1 is the first repeat, timed from the press. Only lower bounds
  // are checked, as a busy machine can make a timer late.
  EXPECT_GE(steps_at_[1], delay_ns - kTimerSlackNs) << "the first repeat came before the delay";
  for (std::size_t i = 2; i < steps_at_.size(); ++i) {
    EXPECT_GE(steps_at_[i] - steps_at_[i - 1], rate_ns - kTimerSlackNs)
        << "repeat " << i << " came faster than the rate";
  }
}

TEST_F(SizeSpinnerRepeatTest, LettingGoStopsTheRepeats) {
  PressAt(UpArrow());
  ASSERT_TRUE(QTest::qWaitFor([this] { return steps_at_.size() >= 2; }, 10'000))
      << "no repeat while held";
  ReleaseAt(UpArrow());
  const QString size_let_go = edit_->text();

  WaitPastSeveralRepeats();

  EXPECT_EQ(edit_->text(), size_let_go);
}

// The test sends no release of its own, so the change of page has to end the repeats. The press
// took 5 to 6, and one repeat more would show 7.
TEST_F(SizeSpinnerRepeatTest, SwitchingThePageWhileHeldStopsTheRepeats) {
  PressAt(UpArrow());
  ClickTab(0);

  WaitPastSeveralRepeats();

  EXPECT_EQ(edit_->text(), "6");
}

}  // namespace
}  // namespace window_test
