/*
 * Passes painting and pressing of a self-drawn button to the dialog as Windows-style messages. A
 * paint wraps the widget's painter in a device context and sends WM_DRAWITEM; letting go of Space,
 * or a call of press(), sends WM_COMMAND with BN_CLICKED. Focus changes schedule a repaint, which
 * picks up the new state.
 */
#include "backends/qt/owner_draw_control.h"

#include <QKeyEvent>
#include <QPainter>

#include "backends/qt/dialog_window.h"
#include "backends/qt/qt_dc.h"
#include "framework/gdi.h"

namespace platform::qt {

OwnerDrawControl::OwnerDrawControl(int id, AccessibleRole role, DialogWindow& window)
    : QWidget(&window), id_(id), role_(role), window_(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OwnerDrawControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QtDC dc(painter, *this);
  DrawItem item{.CtlID = id_,
                .itemState = hasFocus() ? ODS_FOCUS : 0u,
                .rcItem = CRect{0, 0, width(), height()},
                .pDC = &dc};
  // post() calls the dialog directly, so the local item, dc and painter live long enough; the
  // dialog must not keep the pointers.
  window_.post(Message{.message = WM_DRAWITEM, .control_id = id_, .draw_item = &item});
}

void OwnerDrawControl::press() {
  window_.post(Message{.message = WM_COMMAND, .control_id = id_, .code = BN_CLICKED});
}

// As a push button: pressed when Space is let go.
void OwnerDrawControl::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    event->accept();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void OwnerDrawControl::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats its release events too; passing over those gives one press per keystroke.
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    event->accept();
    press();
  } else {
    QWidget::keyReleaseEvent(event);
  }
}

void OwnerDrawControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void OwnerDrawControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace platform::qt
