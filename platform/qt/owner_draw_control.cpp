/*
 * Creates a child widget that lets mouse events pass through to the dialog window beneath.
 */
#include "platform/qt/owner_draw_control.h"

#include "platform/qt/dialog_window.h"

namespace platform::qt {

OwnerDrawControl::OwnerDrawControl(int id, DialogWindow& window) : QWidget(&window), id_(id) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace platform::qt
