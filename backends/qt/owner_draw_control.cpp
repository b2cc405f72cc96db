#include "backends/qt/owner_draw_control.h"

#include <QPainter>

#include "backends/qt/dialog_window.h"
#include "backends/qt/qt_dc.h"
#include "framework/gdi.h"

namespace platform::qt {

OwnerDrawControl::OwnerDrawControl(int id, DialogWindow& window)
    : QWidget(&window), id_(id), window_(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OwnerDrawControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QtDC dc(painter);
  DrawItem item{id_, CRect{0, 0, width(), height()}, &dc};
  window_.post(Message{.message = WM_DRAWITEM, .control_id = id_, .draw_item = &item});
}

}  // namespace platform::qt
