#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include "backends/qt/qt_backend.h"

namespace window_test {

// The backend's real boxes, pickers and browser in place of the script, while
// it lives: the application runs on the plain Qt backend. Each modal window
// that opens is handed, once shown, to the next handler, which inspects it and
// closes it; one nobody expected fails the running test and is cancelled.
class RealDialogs {
 public:
  using Handler = std::function<void(QWidget& modal)>;

  RealDialogs();
  ~RealDialogs();
  RealDialogs(const RealDialogs&) = delete;
  RealDialogs& operator=(const RealDialogs&) = delete;

  void Then(Handler handler) { handlers_.push_back(std::move(handler)); }
  bool AllHandled() const { return handlers_.empty(); }

 private:
  void HandleNewModal();

  platform::qt::QtBackend backend_;
  platform::Backend& previous_;
  std::deque<Handler> handlers_;
  QPointer<QWidget> handled_;
  QTimer poll_;
};

// Answers a message box with one of its buttons.
RealDialogs::Handler AnswerBox(QMessageBox::StandardButton button);

}  // namespace window_test
