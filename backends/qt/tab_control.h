#pragma once

#include <QTabBar>
#include <QWidget>

namespace platform::qt {

// A tab control as one piece: the tab row over a framed page area. The pages
// themselves are sibling controls shown and hidden by the dialog.
class TabControl : public QWidget {
  Q_OBJECT

 public:
  explicit TabControl(QWidget* parent);

  QTabBar* tabBar() const { return tab_bar_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabBar* tab_bar_;
};

}  // namespace platform::qt
