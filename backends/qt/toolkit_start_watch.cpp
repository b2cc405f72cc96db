/*
 * Queues Qt's messages while the toolkit starts. The destructor puts the earlier handler back and
 * replays the queue through it; a fatal message with no reachable display runs the report and ends
 * the process instead. The handler is a plain function, so its state is file-level.
 */
#include "backends/qt/toolkit_start_watch.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <vector>

#include "backends/qt/display_check.h"

namespace platform::qt {
namespace {

struct HeldMessage {
  QtMsgType type;
  // The toolkit's own static strings, or null.
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

QtMessageHandler passed_to = nullptr;
void (*no_display_report)() = nullptr;
std::vector<HeldMessage> held;

void PassOnHeld() {
  for (const HeldMessage& message : held) {
    passed_to(message.type,
              QMessageLogContext(message.file, message.line, message.function, message.category),
              message.text);
  }
  held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The toolkit aborts only when no platform starts.
  if (type == QtFatalMsg && !DisplayReachable()) {
    no_display_report();
    std::_Exit(1);
  }
  held.push_back({type, context.file, context.line, context.function, context.category, text});
  // Qt aborts after a fatal message's handler returns, so the destructor would come too late to
  // replay the queue.
  if (type == QtFatalMsg) PassOnHeld();
}

}  // namespace

ToolkitStartWatch::ToolkitStartWatch(void (*report_no_display)()) {
  no_display_report = report_no_display;
  passed_to = qInstallMessageHandler(Hold);
}

ToolkitStartWatch::~ToolkitStartWatch() {
  qInstallMessageHandler(passed_to);
  PassOnHeld();
}

}  // namespace platform::qt
