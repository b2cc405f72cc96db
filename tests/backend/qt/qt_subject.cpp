/*
 * Drives the Qt backend as a user at its widgets would. Keys and clicks are synthesised by QTest
 * and then settled, drags are sent as events straight to the target widget, and a message box is
 * answered by a timer that fires inside the box's own loop. Focus is read from QApplication, so it
 * belongs to the process and not to one host.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "backend/backend_subject.h"
#include "backends/qt/qt_backend.h"
#include "backends/qt/tab_control.h"
#include "res/dialog_102.h"

namespace backend_contract {
namespace {

using platform::qt::QtDialogHost;

QtDialogHost& Qt(platform::DialogHost& host) { return static_cast<QtDialogHost&>(host); }

class QtSubject : public BackendSubject {
 public:
  platform::Backend& backend() override { return backend_; }

  void Settle(platform::DialogHost& /*host*/) override { QApplication::processEvents(); }

  int FocusedControl(platform::DialogHost& host) override {
    const QWidget* focus = QApplication::focusWidget();
    // The contract speaks in control IDs, so the template's list is walked and the first widget
    // that matches gives its ID.
    for (const platform::ControlTemplate& control : orlenta::res::Dialog102().controls) {
      QWidget* widget = Qt(host).control(control.id);
      // The tab control's row holds the focus for it.
      if (widget != nullptr && (widget == focus || widget->focusProxy() == focus)) {
        return control.id;
      }
    }
    return 0;
  }

  void PressTab(platform::DialogHost& host) override {
    QWidget* focus = QApplication::focusWidget();
    // Without a focus widget the key goes to the window, since keyClick needs a widget to send to.
    QTest::keyClick(focus != nullptr ? focus : Qt(host).window(), Qt::Key_Tab);
    Settle(host);
  }

  void ClickTab(platform::DialogHost& host, int id, int index) override {
    // tabRect() is in the bar's own coordinates, so the click must go to the bar and not to the
    // control around it.
    QTabBar* row = static_cast<platform::qt::TabControl*>(Qt(host).control(id))->tabBar();
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->tabRect(index).center());
    Settle(host);
  }

  void DragAndDrop(platform::DialogHost& host, int id, const platform::DropData& offered) override {
    // The events hold a bare pointer to this data, so it has to outlive all three of them.
    QMimeData data;
    for (const platform::DropFormat& format : offered) {
      data.setData(QString::fromStdString(format.mime_type),
                   QByteArray(format.data.data(), static_cast<qsizetype>(format.data.size())));
    }
    QWidget* target = id != 0 ? Qt(host).control(id) : Qt(host).window();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt sends no move or drop to a widget that refused the enter, so a refused drag ends here.
    if (!enter.isAccepted()) return;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }

  ModalSeen ShowOwnedBox(platform::DialogHost& host) override {
    ModalSeen seen;
    QWidget* owner = Qt(host).window();
    // The box runs its own loop; the timer looks at it from inside.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&seen, owner] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // The box may not be up at the first tick; the timer repeats, so the next one looks again.
      if (box == nullptr || !box->isVisible()) return;
      seen.owned_by_the_window = box->parentWidget() == owner;
      seen.owner_blocked = box->isModal() && box->windowModality() != Qt::NonModal;
      // Clicked last, because it ends the box's loop and with it the state read above.
      box->button(QMessageBox::Ok)->click();
    });
    look.start(10);
    seen.answer = backend_.MessageBox(&host, "contract", "orlenta", MB_OK);
    return seen;
  }

  bool EditsTakeDroppedText() const override { return true; }

 private:
  platform::qt::QtBackend backend_;
};

}  // namespace

std::unique_ptr<BackendSubject> MakeSubject() { return std::make_unique<QtSubject>(); }

}  // namespace backend_contract
