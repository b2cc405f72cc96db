#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialog_host.h"

class QDropEvent;
class QWidget;

namespace platform::qt {

// Offers the dialog the drags over its window and its edits that carry one
// of its formats. A drag the dialog does not take over an edit is left to the
// edit, which inserts dropped text. The drop reaches the dialog after the
// drag source has been told it is done, so that a box the dialog shows then
// keeps no drag source waiting.
class DropTarget : public QObject {
 public:
  // `controls` are the window's children by ID; the edits among them are
  // watched.
  DropTarget(DialogEvents& events, std::vector<std::string> formats, QWidget& window,
             const QHash<int, QWidget*>& controls);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DropData DataOf(const QDropEvent& drag) const;

  DialogEvents& events_;
  const std::vector<std::string> formats_;
  // The ID of each watched widget; the window itself is 0.
  QHash<QObject*, int> ids_;
  // What the dialog took, and over which widget.
  QPointer<QObject> taken_by_;
  DropData taken_;
};

}  // namespace platform::qt
