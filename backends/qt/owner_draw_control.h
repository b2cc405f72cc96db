#pragma once

#include <QWidget>

#include "types/dialog_template.h"

namespace platform::qt {

class DialogWindow;

// A button the program draws itself. It takes no mouse input: pointer
// movement and clicks over it reach the dialog. With the focus, Space presses
// it.
class OwnerDrawControl : public QWidget {
  Q_OBJECT

 public:
  // `role`: what a screen reader is told it is.
  OwnerDrawControl(int id, AccessibleRole role, DialogWindow& window);

  AccessibleRole role() const { return role_; }

  // Tells the dialog the button was pressed.
  void press();

 protected:
  // Every repaint asks the dialog to draw the control in full.
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // The dialog draws the focus, so a change of it is a repaint.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int id_;
  AccessibleRole role_;
  DialogWindow& window_;
};

}  // namespace platform::qt
