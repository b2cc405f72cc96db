/*
 * Builds a Qt window from a dialog template and carries out the dialog's calls on its controls.
 * The constructor makes the empty window and fixes its font and size; CreateControls then fills
 * controls_, through which the calls that take an ID find their widget. Such a call casts the
 * widget to the kind it needs, and with an unknown ID or another kind of widget it does nothing or
 * returns an empty value. User input does not pass through here: the window gets the dialog's
 * events object and reports to it directly.
 */
#include "backends/qt/qt_dialog_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include "backends/qt/accessible_controls.h"
#include "backends/qt/control_factory.h"
#include "backends/qt/dialog_window.h"
#include "backends/qt/drop_target.h"
#include "backends/qt/font_substitutes.h"
#include "backends/qt/pictures_qt.h"
#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"
#include "backends/qt/tab_control.h"
#include "backends/qt/up_down_control.h"

namespace platform::qt {
namespace {

// The frame a classic dialog window wears around its client area; the program
// sizes its window by outer size.
constexpr int kFrameWidth = 3;
// Together with the frame this makes an outer window 6 pixels wider and 28 (22 + 2 * 3) higher
// than its client area.
constexpr int kCaptionHeight = 22;

Qt::WindowFlags WindowFlagsOf(std::uint32_t styles) {
  // CustomizeWindowHint turns off the toolkit's default title bar hints, so the window has just
  // the buttons named here and below.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (styles & kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (styles & kMaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

}  // namespace

QtDialogHost::QtDialogHost(const DialogTemplate& dialog_template, DialogEvents& events)
    : template_(dialog_template), events_(events), window_(new DialogWindow(events)) {
  InstallAccessibleControls();
  window_->setWindowFlags(WindowFlagsOf(template_.styles));
  window_->setWindowTitle(ToQString(template_.caption));
  QFont font(InstalledSubstituteFor(ToQString(template_.font_face)));
  font.setPointSize(template_.font_points);
  window_->setFont(font);
  // Dialog units scale with the font. CreateControls measures them from the window's font too, so
  // the window and its controls keep their proportions; changing the font between the two would
  // break that.
  const QRect outer = BaseUnitsOf(font).ToPixels(template_.rect);
  window_->setFixedSize(outer.size());
}

// Deleting the window also deletes its children, the controls and the drop target among them.
QtDialogHost::~QtDialogHost() { delete window_; }

QDialog* QtDialogHost::window() const { return window_; }

QWidget* QtDialogHost::control(int id) const { return controls_.value(id, nullptr); }

template <class Widget>
Widget* QtDialogHost::controlAs(int id) const {
  return qobject_cast<Widget*>(control(id));
}

// Makes the controls in template order, then links the tab order and the descriptions in passes of
// their own, since both may refer to controls that come later in the template. Runs once, before
// the calls that address controls by ID.
void QtDialogHost::CreateControls() {
  const DialogBaseUnits units = BaseUnitsOf(window_->font());
  // An edit lays out its empty text in the toolkit's default face before it
  // takes the window's: while the controls are made, the default is the
  // window's face, so that no face the window never shows is loaded. (The
  // default put back no longer follows a change of the desktop's font.)
  const QFont toolkit_default = QApplication::font();
  QApplication::setFont(window_->font());
  QWidget* previous = nullptr;
  for (const ControlTemplate& control : template_.controls) {
    const std::string accessible_name =
        template_.accessible_name != nullptr ? template_.accessible_name(control) : std::string();
    // The control made just before is passed along, null for the first one, so the template's
    // order matters here.
    QWidget* widget = CreateControl(control, accessible_name, *window_, previous);
    widget->setGeometry(units.ToPixels(control.rect));
    controls_.insert(control.id, widget);
    if (auto* up_down = qobject_cast<UpDownControl*>(widget)) up_down->attachToBuddy();
    previous = widget;
  }
  QApplication::setFont(toolkit_default);
  QWidget* previous_tab_stop = nullptr;
  for (const ControlTemplate* control : TabOrder(template_)) {
    if ((control->styles & kTabStop) == 0) continue;
    QWidget* widget = controls_.value(control->id);
    // Links neighbouring pairs: tab stops A, B, C give A to B, then B to C. Controls without the
    // tab stop style are passed over and do not break the chain.
    if (previous_tab_stop != nullptr) QWidget::setTabOrder(previous_tab_stop, widget);
    previous_tab_stop = widget;
  }
  for (const ControlTemplate& control : template_.controls) {
    if (control.described_by != 0) DescribeBy(controls_.value(control.id), control.described_by);
  }
}

// The description follows the describing control's text as it changes.
void QtDialogHost::DescribeBy(QWidget* described, int describing_id) {
  auto* describing = controlAs<QLineEdit>(describing_id);
  // A described_by that names no edit leaves the control without a description.
  if (described == nullptr || describing == nullptr) return;
  described->setAccessibleDescription(describing->text());
  // With the described widget as context, the connection ends when either widget is destroyed, so
  // the captured pointer is not used after that.
  QObject::connect(describing, &QLineEdit::textChanged, described,
                   [described](const QString& text) { described->setAccessibleDescription(text); });
}

void QtDialogHost::AcceptDrops(std::vector<std::string> formats) {
  // Owned by the window, it goes with it.
  new DropTarget(events_, std::move(formats), *window_, controls_);
}

void QtDialogHost::ShowCentred() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->geometry();
    // move() places the outer frame while size() is the client area, so the assumed frame is added
    // first. On a 1920 x 1080 screen a 400 x 300 client counts as 406 x 328 and goes to (757,
    // 376). The area is the whole screen, panels included.
    const QSize outer = window_->size() + QSize(2 * kFrameWidth, kCaptionHeight + 2 * kFrameWidth);
    window_->move(area.x() + (area.width() - outer.width()) / 2,
                  area.y() + (area.height() - outer.height()) / 2);
  }
  window_->show();
  window_->activateWindow();
}

void QtDialogHost::RunModal() { window_->exec(); }

// Closes the window with this result, which makes exec() in RunModal return; RunModal itself drops
// the value.
void QtDialogHost::EndModal(int result) { window_->done(result); }

void QtDialogHost::SetOuterSize(int width, int height) {
  // The reverse of the sum in ShowCentred: an outer size of 406 x 328 gives a client area of 400 x
  // 300.
  window_->setFixedSize(width - 2 * kFrameWidth, height - kCaptionHeight - 2 * kFrameWidth);
}

// Before the window shows, the icon waits for its first paint: the window
// manager takes it as well a moment later, and the map comes sooner.
void QtDialogHost::SetIcon(const Icon& icon) {
  if (window_->isVisible()) {
    window_->setWindowIcon(IconOf(icon));
    return;
  }
  // Of several icons set before the window shows, just the last stays connected. On the first call
  // the connection is empty and disconnecting it does nothing.
  QObject::disconnect(pending_icon_);
  pending_icon_ = QObject::connect(
      window_, &DialogWindow::firstPainted, window_,
      [window = window_, icon] { window->setWindowIcon(IconOf(icon)); }, Qt::SingleShotConnection);
}

CPoint QtDialogHost::CursorPosInClient() const {
  const QPoint point = window_->mapFromGlobal(QCursor::pos());
  return CPoint{point.x(), point.y()};
}

std::string QtDialogHost::GetText(int id) const {
  QWidget* widget = control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return ToBytes(edit->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ToBytes(button->text());
  // Widgets that are neither edits nor buttons keep their text as the window title, where SetText
  // puts it.
  return widget != nullptr ? ToBytes(widget->windowTitle()) : std::string();
}

void QtDialogHost::SetText(int id, std::string_view text) {
  QWidget* widget = control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // Most edits start empty: emptying one again changes nothing shown or
    // undoable, and would lay out its text for nothing.
    if (text.empty() && edit->text().isEmpty() && !edit->isUndoAvailable() &&
        !edit->isRedoAvailable() && !edit->isModified()) {
      return;
    }
    edit->setText(ToQString(text));
    // setText leaves the cursor at the end, which would scroll a long text to its tail; this shows
    // its beginning.
    edit->setCursorPosition(0);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(ToQString(text));
  } else if (widget != nullptr) {
    widget->setWindowTitle(ToQString(text));
  }
}

void QtDialogHost::Show(int id, int show_command) {
  if (QWidget* widget = control(id)) widget->setVisible(show_command != SW_HIDE);
}

void QtDialogHost::Move(int id, const CRect& client_pixels, bool repaint) {
  QWidget* widget = control(id);
  if (widget == nullptr) return;
  widget->setGeometry(client_pixels.left, client_pixels.top, client_pixels.Width(),
                      client_pixels.Height());
  if (repaint) widget->update();
}

CRect QtDialogHost::ControlRect(int id) const {
  const QWidget* widget = control(id);
  if (widget == nullptr) return {};
  const QRect rect = widget->geometry();
  // Right and bottom lie one past the last pixel, so that Width() and Height() come out whole:
  // left 10 and width 50 give 60, where QRect::right() would give 59.
  return CRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

int QtDialogHost::GetCheck(int id) const {
  const auto* button = controlAs<QAbstractButton>(id);
  return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void QtDialogHost::SetCheck(int id, int state) {
  // Any state other than BST_CHECKED unchecks the button.
  if (auto* button = controlAs<QAbstractButton>(id)) button->setChecked(state == BST_CHECKED);
}

void QtDialogHost::InsertTab(int id, int index, std::string_view text) {
  if (auto* tab = controlAs<TabControl>(id)) {
    const QSignalBlocker quiet(tab->tabBar());  // inserting is no user selection
    const QString label = ToQString(text);
    tab->tabBar()->insertTab(index, label);
    // Blanks that pad a tab are its width, not its name.
    tab->tabBar()->setAccessibleTabName(index, label.trimmed());
    // The new label can change the bar's preferred height, so the bar is laid out again after each
    // insertion, across the full width of the control.
    tab->tabBar()->setGeometry(0, 0, tab->width(), tab->tabBar()->sizeHint().height());
  }
}

int QtDialogHost::GetTabCount(int id) const {
  const auto* tab = controlAs<TabControl>(id);
  return tab != nullptr ? tab->tabBar()->count() : 0;
}

int QtDialogHost::GetCurSel(int id) const {
  const auto* tab = controlAs<TabControl>(id);
  // -1 stands for no selection: the bar has no tabs, or the ID is not a tab control's.
  return tab != nullptr ? tab->tabBar()->currentIndex() : -1;
}

void QtDialogHost::SetCurSel(int id, int index) {
  if (auto* tab = controlAs<TabControl>(id)) {
    // Without this the bar would report the change as if the user had picked the tab.
    const QSignalBlocker quiet(tab->tabBar());
    tab->tabBar()->setCurrentIndex(index);
  }
}

void QtDialogHost::SetUpDownPos(int id, int position) {
  if (auto* up_down = controlAs<UpDownControl>(id)) up_down->setPosition(position);
}

void QtDialogHost::SetUpDownRange(int id, int lower, int upper) {
  if (auto* up_down = controlAs<UpDownControl>(id)) up_down->setRange(lower, upper);
}

bool QtDialogHost::CanTakeFocus(int id) const {
  const QWidget* widget = control(id);
  // isVisibleTo asks whether the control would show if the window did, so the answer also holds
  // before the window is shown.
  return widget != nullptr && widget->isEnabled() && widget->isVisibleTo(window_);
}

void QtDialogHost::SetFocus(int id) {
  if (QWidget* widget = control(id)) widget->setFocus(Qt::OtherFocusReason);
}

void QtDialogHost::SelectAllText(int id) {
  if (auto* edit = controlAs<QLineEdit>(id)) edit->selectAll();
}

void QtDialogHost::Invalidate(int id) {
  if (QWidget* widget = control(id)) widget->update();
}

void QtDialogHost::SetAccessibleName(int id, std::string_view name) {
  if (QWidget* widget = control(id)) widget->setAccessibleName(ToQString(name));
}

void QtDialogHost::SetCursor(const Picture* cursor) {
  if (cursor == nullptr) {
    window_->unsetCursor();
  } else {
    window_->setCursor(CursorOf(*cursor));
  }
}

std::unique_ptr<DialogHost> QtBackend::CreateDialogHost(const DialogTemplate& dialog_template,
                                                        DialogEvents& events) {
  return std::make_unique<QtDialogHost>(dialog_template, events);
}

}  // namespace platform::qt
