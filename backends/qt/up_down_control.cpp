/*
 * Draws two arrows beside a line edit and steps a number within its range. Clicks, the repeat
 * timer and the buddy's Up and Down keys all go through step, which clamps, stores through
 * setPosition and emits positionStepped only on a change. setPosition itself neither clamps nor
 * emits.
 */
#include "backends/qt/up_down_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace platform::qt {
namespace {
constexpr int kWidth = 16;
}

UpDownControl::UpDownControl(QLineEdit* buddy, bool aligned_right, QWidget* parent)
    : QWidget(parent), buddy_(buddy), aligned_right_(aligned_right) {
  buddy_->installEventFilter(this);
  setFocusPolicy(Qt::NoFocus);
  // Never early: the first repeat waits the full delay.
  repeat_.setTimerType(Qt::PreciseTimer);
  // The press starts the timer with the longer threshold; from the first timeout on, the interval
  // is the repeat rate.
  connect(&repeat_, &QTimer::timeout, this, [this] {
    step(held_delta_);
    repeat_.setInterval(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
  });
}

void UpDownControl::attachToBuddy() {
  if (!aligned_right_) return;
  QRect edit = buddy_->geometry();
  // An edit at x 10, 60 wide, shrinks to 44; its right() is then 53 and the control starts at 54.
  // A second call without placing the buddy again would take another 16.
  edit.setWidth(edit.width() - kWidth);
  buddy_->setGeometry(edit);
  setGeometry(edit.right() + 1, edit.top(), kWidth, edit.height());
}

void UpDownControl::setPosition(int position) {
  position_ = position;
  const QString text = QString::number(position);
  // setText moves the cursor and drops the undo history, so equal text is left alone.
  if (buddy_->text() != text) buddy_->setText(text);
}

void UpDownControl::setRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
}

void UpDownControl::step(int delta) {
  // The bounds may come in either order. setRange leaves the position as it is, so 150 in a range
  // of 0 to 100 steps to 100 whichever arrow is used.
  const int next =
      std::clamp(position_ + delta, std::min(lower_, upper_), std::max(lower_, upper_));
  if (next == position_) return;
  setPosition(next);
  emit positionStepped(next);
}

void UpDownControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  // With an odd height the lower arrow gets the extra pixel: 21 splits into 10 and 11.
  const int half = height() / 2;
  for (const auto& [arrow, area] :
       {std::pair{QStyle::PE_IndicatorArrowUp, QRect(0, 0, width(), half)},
        std::pair{QStyle::PE_IndicatorArrowDown, QRect(0, half, width(), height() - half)}}) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = area;
    style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
    option.rect = area.adjusted(3, 2, -3, -2);
    style()->drawPrimitive(arrow, &option, &painter, this);
  }
}

void UpDownControl::mousePressEvent(QMouseEvent* event) {
  held_delta_ = event->position().y() < height() / 2.0 ? 1 : -1;
  step(held_delta_);
  repeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
}

void UpDownControl::mouseReleaseEvent(QMouseEvent* /*event*/) { repeat_.stop(); }

// A page switch while the arrow is held must not step the hidden control.
void UpDownControl::hideEvent(QHideEvent* /*event*/) { repeat_.stop(); }

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform::qt
