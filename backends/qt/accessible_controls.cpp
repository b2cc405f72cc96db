#include "backends/qt/accessible_controls.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>

#include "backends/qt/owner_draw_control.h"
#include "backends/qt/up_down_control.h"

namespace platform::qt {
namespace {

// The up-down whose buddy the edit is.
UpDownControl* UpDownOf(const QLineEdit& edit) {
  if (edit.parentWidget() == nullptr) return nullptr;
  for (auto* up_down : edit.parentWidget()->findChildren<UpDownControl*>()) {
    if (up_down->buddy() == &edit) return up_down;
  }
  return nullptr;
}

// The edit is what takes the focus; the number it shows is the value, so a
// stored size outside the range is told as it is. Its up-down is looked up
// when asked for: the edit is made, and may be asked about, before it.
class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinButtonAccessible(QLineEdit& edit)
      : QAccessibleWidget(&edit, QAccessible::SpinBox), edit_(edit) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return edit_.text();
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return edit_.text().toInt(); }
  // A reader's new value is reached by steps, each told as a click on an
  // arrow is; the range holds it.
  void setCurrentValue(const QVariant& value) override {
    if (UpDownControl* up_down = UpDownOf(edit_))
      up_down->step(value.toInt() - up_down->position());
  }
  QVariant maximumValue() const override {
    const UpDownControl* up_down = UpDownOf(edit_);
    return up_down != nullptr ? std::max(up_down->lower(), up_down->upper()) : QVariant();
  }
  QVariant minimumValue() const override {
    const UpDownControl* up_down = UpDownOf(edit_);
    return up_down != nullptr ? std::min(up_down->lower(), up_down->upper()) : QVariant();
  }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    UpDownControl* up_down = UpDownOf(edit_);
    if (up_down != nullptr && action == increaseAction()) {
      up_down->step(1);
    } else if (up_down != nullptr && action == decreaseAction()) {
      up_down->step(-1);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QLineEdit& edit_;
};

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(OwnerDrawControl& control)
      : QAccessibleWidget(&control, QAccessible::Link), control_(control) {}

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      control_.press();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  OwnerDrawControl& control_;
};

// Asked for as soon as a widget is made, so what it is must be known from
// its construction on.
QAccessibleInterface* AccessibleControlFor(const QString& /*class_name*/, QObject* object) {
  if (auto* edit = qobject_cast<SpinButtonEdit*>(object)) return new SpinButtonAccessible(*edit);
  auto* control = qobject_cast<OwnerDrawControl*>(object);
  if (control != nullptr && control->role() == AccessibleRole::kLink) {
    return new LinkAccessible(*control);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControlFor);
    return true;
  }();
  (void)installed;
}

}  // namespace platform::qt
