#pragma once

#include <QDialog>

#include "framework/dialog_host.h"

namespace platform::qt {

// The dialog's top-level window: turns close requests, paints and key presses
// for itself and its controls into messages for the dialog object.
class DialogWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DialogWindow(DialogEvents& events);
  ~DialogWindow() override;

  void post(const Message& message) { events_.OnMessage(message); }

 signals:
  // Once, queued after the first paint: work the first picture does not need
  // waits for it.
  void firstPainted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Pointer movement and clicks over the window and over controls that do not
  // take the pointer themselves.
  void postPointer(QMouseEvent* event, QWidget* receiver);
  bool eventFilter(QObject* watched, QEvent* event) override;
  int ControlIdOf(const QWidget* widget) const;

  DialogEvents& events_;
  bool painted_ = false;
};

}  // namespace platform::qt
