#include "backends/qt/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "backends/qt/owner_draw_control.h"
#include "backends/qt/tab_control.h"

namespace platform::qt {
namespace {

UINT VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_F1:
      return VK_F1;
    default:
      return static_cast<UINT>(key);
  }
}

UINT Modifiers(Qt::KeyboardModifiers modifiers) {
  UINT held = 0;
  if (modifiers & Qt::ShiftModifier) held |= kShiftHeld;
  if (modifiers & Qt::ControlModifier) held |= kControlHeld;
  if (modifiers & Qt::AltModifier) held |= kAltHeld;
  return held;
}

// Frames, labels and the program's own drawn controls do not take the pointer:
// movement and clicks over them belong to the window.
bool PassesPointerOn(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) != nullptr ||
         qobject_cast<const QGroupBox*>(widget) != nullptr ||
         qobject_cast<const TabControl*>(widget) != nullptr ||
         qobject_cast<const OwnerDrawControl*>(widget) != nullptr;
}

}  // namespace

// The control the widget is or is part of (a tab control's tab row); 0: the
// window.
int DialogWindow::ControlIdOf(const QWidget* widget) const {
  while (widget != nullptr && widget->parentWidget() != this) widget = widget->parentWidget();
  return widget != nullptr ? widget->objectName().toInt() : 0;
}

DialogWindow::DialogWindow(DialogEvents& events) : events_(events) {
  // Keys for the window and every control pass the dialog's filter first.
  qApp->installEventFilter(this);
  setMouseTracking(true);
}

DialogWindow::~DialogWindow() { qApp->removeEventFilter(this); }

void DialogWindow::closeEvent(QCloseEvent* event) {
  // Only the dialog ends its modal run, after its close handler has saved.
  event->ignore();
  post(Message{.message = WM_CLOSE});
}

void DialogWindow::paintEvent(QPaintEvent* event) {
  if (!painted_) {
    painted_ = true;
    QMetaObject::invokeMethod(this, &DialogWindow::firstPainted, Qt::QueuedConnection);
  }
  post(Message{.message = WM_PAINT});
  QDialog::paintEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the dialog did not take end here: QDialog would reject on Escape
  // and press the default button on Enter.
  event->accept();
}

void DialogWindow::postPointer(QMouseEvent* event, QWidget* receiver) {
  const QPoint at = receiver->mapTo(this, event->position().toPoint());
  if (event->type() == QEvent::MouseMove) {
    // The cursor is asked for first, as the window system does.
    post(Message{.message = WM_SETCURSOR});
    post(Message{.message = WM_MOUSEMOVE, .point = CPoint{at.x(), at.y()}});
  } else if (event->button() == Qt::LeftButton) {
    post(Message{.message = WM_LBUTTONDOWN, .point = CPoint{at.x(), at.y()}});
  }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget != this && !isAncestorOf(widget)) return false;
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
    if (widget != this && !PassesPointerOn(widget)) return false;
    postPointer(static_cast<QMouseEvent*>(event), widget);
    // Taken here: the control would ignore it, and Qt would then bring it up
    // to the window a second time.
    return widget != this;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  return events_.OnKey(Message{.message = WM_KEYDOWN,
                               .control_id = ControlIdOf(widget),
                               .key = VirtualKey(key->key()),
                               .modifiers = Modifiers(key->modifiers())});
}

}  // namespace platform::qt
