#include "gui/real_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <cstdlib>

#include "app/startup_paths.h"

#include "framework/win_app.h"

namespace window_test {
namespace {
constexpr int kPollMilliseconds = 10;
}

// The home folder as the program's entry point gives it, from the test's HOME.
RealDialogs::RealDialogs()
    : backend_(orlenta::LinuxHomeFolder(std::getenv("HOME"))),
      previous_(AfxGetApp()->GetBackend()) {
  AfxGetApp()->SetBackend(backend_);
  QObject::connect(&poll_, &QTimer::timeout, [this] { HandleNewModal(); });
  poll_.start(kPollMilliseconds);
}

RealDialogs::~RealDialogs() { AfxGetApp()->SetBackend(previous_); }

void RealDialogs::HandleNewModal() {
  QWidget* modal = QApplication::activeModalWidget();
  // A closed window leaves the pointer empty, so that the next one counts as
  // new even where it is built in the same place.
  if (modal == nullptr || modal == handled_ || !modal->isVisible()) return;
  handled_ = modal;
  if (handlers_.empty()) {
    ADD_FAILURE() << "unexpected modal window " << modal->windowTitle().toStdString();
  } else {
    const Handler handler = std::move(handlers_.front());
    handlers_.pop_front();
    handler(*modal);
  }
  // A handler that failed before closing it must not leave the test waiting.
  if (handled_ != nullptr && handled_->isVisible()) {
    if (auto* dialog = qobject_cast<QDialog*>(handled_.data())) dialog->reject();
  }
}

RealDialogs::Handler AnswerBox(QMessageBox::StandardButton button) {
  return [button](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr) << modal.windowTitle().toStdString() << " is no message box";
    ASSERT_NE(box->button(button), nullptr) << "no such button";
    box->button(button)->click();
  };
}

}  // namespace window_test
