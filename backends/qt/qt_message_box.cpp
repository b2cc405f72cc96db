/*
 * Turns a MessageBox call into a modal QMessageBox and its result back into an ID value, and opens
 * the help file through the desktop. The MB_ bits choose icon, buttons and default; an event
 * filter makes plain Y and N click the matching button, so keys and mouse end the box the same
 * way.
 */
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"

namespace platform::qt {
namespace {

QMessageBox::Icon IconOf(UINT flags) {
  // The mask leaves the icon bits alone, so no icon at all also ends in the default, a warning.
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::Warning;
  }
}

// Y and N answer a Yes/No box without Alt, as the system's boxes do.
class AnswerKeys : public QObject {
 public:
  AnswerKeys(QMessageBox& box) : box_(box) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift passes, so a capital Y answers too; Ctrl and Alt combinations go on to the box.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QAbstractButton* button = key->key() == Qt::Key_Y   ? box_.button(QMessageBox::Yes)
                              : key->key() == Qt::Key_N ? box_.button(QMessageBox::No)
                                                        : nullptr;
    // An OK box has neither button, so there Y and N stay unhandled.
    if (button == nullptr) return false;
    button->click();
    return true;
  }

 private:
  QMessageBox& box_;
};

int AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Ok:
      return IDOK;
    default:
      return IDCANCEL;
  }
}

}  // namespace

int QtBackend::MessageBox(DialogHost* owner, std::string_view text, std::string_view caption,
                          UINT flags) {
  QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                  WindowOf(owner));
  // File names may hold "<"; they are never markup.
  box.setTextFormat(Qt::PlainText);
  // Other types, MB_OKCANCEL included, get a single OK button.
  if ((flags & MB_TYPEMASK) == MB_YESNO) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton((flags & MB_DEFMASK) == MB_DEFBUTTON2 ? QMessageBox::No
                                                               : QMessageBox::Yes);
    // Escape and the close button give the safe answer.
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
  }
  AnswerKeys keys(box);
  box.installEventFilter(&keys);
  // Key presses reach the focused button before the box, so the buttons are filtered too; they
  // exist only after setStandardButtons.
  for (QAbstractButton* button : box.buttons()) button->installEventFilter(&keys);
  return AnswerOf(box.exec());
}

void QtBackend::OpenHelp(const std::string& help_file) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(help_file)));
}

}  // namespace platform::qt
