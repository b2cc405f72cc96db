#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform::qt {

// Turns SIGTERM, SIGHUP and the end of the desktop session into one call on
// the user-interface thread, so that the program can save before it exits.
class TerminationWatcher : public QObject {
  Q_OBJECT

 public:
  explicit TerminationWatcher(std::function<void()> on_termination);
  ~TerminationWatcher() override;

 private:
  void Terminate();

  std::function<void()> on_termination_;
  QSocketNotifier* notifier_ = nullptr;
  bool terminated_ = false;
};

}  // namespace platform::qt
