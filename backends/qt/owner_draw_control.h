#pragma once

#include <QWidget>

namespace platform::qt {

class DialogWindow;

// A button the program draws itself. It takes no mouse input: pointer
// movement and clicks over it reach the dialog.
class OwnerDrawControl : public QWidget {
  Q_OBJECT

 public:
  OwnerDrawControl(int id, DialogWindow& window);

 protected:
  // Every repaint asks the dialog to draw the control in full.
  void paintEvent(QPaintEvent* event) override;

 private:
  int id_;
  DialogWindow& window_;
};

}  // namespace platform::qt
