/*
 * Carries SIGTERM and SIGHUP into the event loop through a pipe: the handler writes a byte, the
 * notifier wakes, and Terminate runs there. A session's commit request calls Terminate directly.
 * The pipe is file-level because a signal handler gets no pointer to the watcher.
 */
#include "backends/qt/termination_watcher.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace platform::qt {
namespace {

int signal_pipe[2] = {-1, -1};

// Only an async-signal-safe write here; the rest runs in the event loop.
void OnSignal(int /*signal*/) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
}

}  // namespace

TerminationWatcher::TerminationWatcher(std::function<void()> on_termination)
    : on_termination_(std::move(on_termination)) {
  // Non-blocking, so a full pipe can't stall the handler and the drain loop below ends once the
  // pipe is empty.
  if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      char byte;
      while (::read(signal_pipe[0], &byte, 1) == 1) {
      }
      Terminate();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
  }
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& /*manager*/) { Terminate(); });
}

TerminationWatcher::~TerminationWatcher() {
  ::signal(SIGTERM, SIG_DFL);
  ::signal(SIGHUP, SIG_DFL);
}

void TerminationWatcher::Terminate() {
  if (terminated_) return;
  // Set before the callback, so another signal or a commit request during it can't run it twice.
  terminated_ = true;
  on_termination_();
  // Leaves every event loop, a message box's included.
  QCoreApplication::exit(0);
}

}  // namespace platform::qt
