#include "backends/qt/tab_control.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QWheelEvent>

namespace platform::qt {
namespace {

// A tab row that leaves the mouse wheel alone: a page changes only by a
// click or the arrow keys.
class TabRow : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), tab_bar_(new TabRow(this)) {
  tab_bar_->setDrawBase(false);
  tab_bar_->setExpanding(false);
  tab_bar_->setUsesScrollButtons(false);
  // The tab row holds the focus for the whole control.
  setFocusProxy(tab_bar_);
  // The tab row takes the pointer; the page frame below it passes it to the
  // window and shows the window's cursor.
  tab_bar_->setCursor(Qt::ArrowCursor);
}

void TabControl::resizeEvent(QResizeEvent* /*event*/) {
  tab_bar_->setGeometry(0, 0, width(), tab_bar_->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(0, tab_bar_->height() - 1, 0, 0);
  frame.tabBarSize = tab_bar_->size();
  frame.shape = QTabBar::RoundedNorth;
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace platform::qt
