#include "backends/qt/control_factory.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "backends/qt/accessible_controls.h"
#include "backends/qt/dialog_window.h"
#include "backends/qt/owner_draw_control.h"
#include "backends/qt/pictures_qt.h"
#include "backends/qt/qt_text.h"
#include "backends/qt/tab_control.h"
#include "backends/qt/up_down_control.h"

namespace platform::qt {
namespace {

bool Has(const ControlTemplate& control, ControlStyle style) {
  return (control.styles & style) != 0;
}

void PostClicks(QAbstractButton* button, const ControlTemplate& control, DialogWindow& window) {
  const int id = control.id;
  QObject::connect(button, &QAbstractButton::clicked, &window, [&window, id] {
    window.post(Message{.message = WM_COMMAND, .control_id = id, .code = BN_CLICKED});
  });
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
  auto* edit = control.role == AccessibleRole::kSpinButton ? new SpinButtonEdit(parent)
                                                           : new QLineEdit(parent);
  edit->setReadOnly(Has(control, kReadOnly));
  edit->setFrame(Has(control, kBorder));
  if (Has(control, kAlignCenter)) edit->setAlignment(Qt::AlignCenter);
  if (Has(control, kAlignRight)) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return edit;
}

QWidget* CreateButton(const ControlTemplate& control, DialogWindow& window) {
  auto* button = new QPushButton(ToQString(control.text), &window);
  button->setAutoDefault(false);
  button->setDefault(control.kind == ControlKind::kDefaultPushButton);
  PostClicks(button, control, window);
  return button;
}

QWidget* CreateWidget(const ControlTemplate& control, DialogWindow& window, QWidget* previous) {
  switch (control.kind) {
    case ControlKind::kTab: {
      auto* tab = new TabControl(&window);
      const int id = control.id;
      QObject::connect(tab->tabBar(), &QTabBar::currentChanged, &window, [&window, id] {
        window.post(Message{.message = WM_NOTIFY, .control_id = id, .code = TCN_SELCHANGE});
      });
      return tab;
    }
    case ControlKind::kGroupBox:
      return new QGroupBox(ToQString(control.text), &window);
    case ControlKind::kEdit:
      return CreateEdit(control, &window);
    case ControlKind::kLabel:
      return new QLabel(ToQString(control.text), &window);
    case ControlKind::kIcon: {
      auto* label = new QLabel(&window);
      if (control.icon != nullptr) label->setPixmap(PixmapOf(control.icon->size32));
      return label;
    }
    case ControlKind::kUpDown: {
      // Its buddy is the control just before it in the template.
      auto* up_down = new UpDownControl(qobject_cast<QLineEdit*>(previous),
                                        Has(control, kUpDownAlignRight), &window);
      const int id = control.id;
      QObject::connect(up_down, &UpDownControl::positionStepped, &window, [&window, id](int at) {
        window.post(Message{
            .message = WM_VSCROLL, .control_id = id, .code = SB_THUMBPOSITION, .position = at});
      });
      return up_down;
    }
    case ControlKind::kCheckBox: {
      auto* box = new QCheckBox(ToQString(control.text), &window);
      PostClicks(box, control, window);
      return box;
    }
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
      return CreateButton(control, window);
    case ControlKind::kOwnerDrawButton:
      return new OwnerDrawControl(control.id, control.role, window);
  }
  return new QWidget(&window);
}

// Only tab stops take the focus from Tab; other inputs still take a click,
// and frames and labels never take it. A drawn control takes no pointer, so
// only Tab gives it the focus.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::kLabel:
    case ControlKind::kIcon:
    case ControlKind::kGroupBox:
    case ControlKind::kUpDown:
      return Qt::NoFocus;
    case ControlKind::kOwnerDrawButton:
      return Has(control, kTabStop) ? Qt::TabFocus : Qt::NoFocus;
    default:
      return Has(control, kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
  }
}

// Controls that take the pointer show a cursor of their own, as the window
// system's control classes do, never the window's: the dialog sets that one
// over its link labels. Read-only edits keep the I-beam too.
std::optional<Qt::CursorShape> OwnCursorOf(const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::kEdit:
      return Qt::IBeamCursor;
    case ControlKind::kUpDown:
    case ControlKind::kCheckBox:
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
      return Qt::ArrowCursor;
    default:
      return std::nullopt;
  }
}

}  // namespace

QRect DialogBaseUnits::ToPixels(const DialogUnitRect& rect) const {
  return QRect(rect.x * x / 4, rect.y * y / 8, rect.width * x / 4, rect.height * y / 8);
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabet =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Rounded as the system rounds its average character width; the height is
  // the font's pixel size, as the system's cell height is for its own faces.
  return DialogBaseUnits{(alphabet / 26 + 1) / 2, QFontInfo(font).pixelSize()};
}

QWidget* CreateControl(const ControlTemplate& control, std::string_view accessible_name,
                       DialogWindow& window, QWidget* previous) {
  QWidget* widget = CreateWidget(control, window, previous);
  widget->setObjectName(QString::number(control.id));
  widget->setEnabled(!Has(control, kDisabled));
  if (Has(control, kHidden)) widget->hide();
  widget->setFocusPolicy(FocusPolicyOf(control));
  // The tab row takes the focus for the whole control.
  if (auto* tab = qobject_cast<TabControl*>(widget))
    tab->tabBar()->setFocusPolicy(FocusPolicyOf(control));
  if (const std::optional<Qt::CursorShape> cursor = OwnCursorOf(control))
    widget->setCursor(*cursor);
  if (!accessible_name.empty()) widget->setAccessibleName(ToQString(accessible_name));
  return widget;
}

}  // namespace platform::qt
