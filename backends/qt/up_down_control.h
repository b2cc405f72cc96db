#pragma once

#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace platform::qt {

// An up-down control with its buddy edit: it steps its position by one within
// its range without wrapping and writes the position into the buddy as a
// decimal number. Aligned right, it takes the right end of the buddy's box and
// the buddy narrows to make room; otherwise it keeps its own place. An arrow
// held down steps again, as the toolkit's spin boxes do, until it is let go.
class UpDownControl : public QWidget {
  Q_OBJECT

 public:
  UpDownControl(QLineEdit* buddy, bool aligned_right, QWidget* parent);

  QLineEdit* buddy() const { return buddy_; }
  int position() const { return position_; }
  int lower() const { return lower_; }
  int upper() const { return upper_; }
  void setPosition(int position);
  void setRange(int lower, int upper);
  void step(int delta);
  // Places the control and its buddy once both have their template places.
  void attachToBuddy();

 signals:
  void positionStepped(int position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* buddy_;
  bool aligned_right_;
  int position_ = 0;
  int lower_ = 0;
  int upper_ = 100;
  QTimer repeat_;
  int held_delta_ = 0;
};

}  // namespace platform::qt
