#pragma once

#include <QLineEdit>
#include <QWidget>

namespace platform::qt {

// An up-down control with its buddy edit: it sits inside the buddy's right
// edge, steps its position by one within its range without wrapping, and
// writes the position into the buddy as a decimal number.
class UpDownControl : public QWidget {
  Q_OBJECT

 public:
  UpDownControl(QLineEdit* buddy, QWidget* parent);

  int position() const { return position_; }
  void setPosition(int position);
  void setRange(int lower, int upper);
  void step(int delta);
  // Keeps the control against the buddy's right edge.
  void attachToBuddy();

 signals:
  void positionStepped(int position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* buddy_;
  int position_ = 0;
  int lower_ = 0;
  int upper_ = 100;
};

}  // namespace platform::qt
