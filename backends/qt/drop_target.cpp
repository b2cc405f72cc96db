/*
 * Watches drags over the dialog's window and edits, asks the dialog on entry whether it takes the
 * data, and delivers that data after the drop. The answer is kept in taken_by_ and taken_; the
 * move, leave and drop events that follow go by this record and do not ask again. Returning false
 * passes an event on to the widget's own handling.
 */
#include "backends/qt/drop_target.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

#include "backends/qt/x_drag_data.h"

namespace platform::qt {
namespace {

// The format that Qt on X shows only as the URLs of "text/uri-list".
constexpr char kMozUrl[] = "text/x-moz-url";

}  // namespace

DropTarget::DropTarget(DialogEvents& events, std::vector<std::string> formats, QWidget& window,
                       const QHash<int, QWidget*>& controls)
    : QObject(&window), events_(events), formats_(std::move(formats)) {
  // A widget gets no drag events until it accepts drops; a QLineEdit does so from the start.
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  ids_.insert(&window, 0);
  for (auto control = controls.begin(); control != controls.end(); ++control) {
    if (qobject_cast<QLineEdit*>(control.value()) == nullptr) continue;
    control.value()->installEventFilter(this);
    ids_.insert(control.value(), control.key());
  }
}

// Keeps the order of formats_ and leaves out those the drag lacks, so an empty result means it
// carries none of them.
DropData DropTarget::DataOf(const QDropEvent& drag) const {
  const bool from_other_x_program =
      drag.source() == nullptr && QGuiApplication::platformName() == QLatin1String("xcb");
  const QMimeData& mime = *drag.mimeData();
  DropData data;
  for (const std::string& format : formats_) {
    if (from_other_x_program && format == kMozUrl) {
      if (std::optional<std::string> bytes = XDragData(format)) data.push_back({format, *bytes});
      continue;
    }
    const QString type = QString::fromStdString(format);
    if (!mime.hasFormat(type)) continue;
    const QByteArray bytes = mime.data(type);
    data.push_back(
        {format, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))});
  }
  return data;
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
  const auto id = ids_.constFind(watched);
  if (id == ids_.constEnd()) return false;
  switch (event->type()) {
    case QEvent::DragEnter: {
      auto* drag = static_cast<QDragEnterEvent*>(event);
      taken_by_ = nullptr;
      DropData data = DataOf(*drag);
      if (data.empty() || !events_.OnDragOver(id.value(), data)) return false;
      taken_by_ = watched;
      taken_ = std::move(data);
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::DragMove:
      if (taken_by_ != watched) return false;
      static_cast<QDragMoveEvent*>(event)->setDropAction(Qt::CopyAction);
      static_cast<QDragMoveEvent*>(event)->accept();
      return true;
    case QEvent::DragLeave:
      // A leave from a widget other than the one that took the drag keeps the record.
      if (taken_by_ == watched) taken_by_ = nullptr;
      return false;
    case QEvent::Drop: {
      if (taken_by_ != watched) return false;
      auto* drop = static_cast<QDropEvent*>(event);
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      taken_by_ = nullptr;
      // The zero timer fires once control is back in the event loop. The data moves into the call,
      // since a new drag may overwrite taken_ meanwhile; with this as context, the call lapses if
      // the target is destroyed first.
      QTimer::singleShot(
          0, this, [this, at = id.value(), data = std::move(taken_)] { events_.OnDrop(at, data); });
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform::qt
