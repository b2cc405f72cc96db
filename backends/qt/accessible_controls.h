#pragma once

#include <QLineEdit>
#include <QWidget>

#include "types/dialog_template.h"

namespace platform::qt {

// The edit of a spin button, the part that takes the focus: a class of its
// own, so that screen readers are told it is the spin button and not an edit.
class SpinButtonEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;
};

// Lets screen readers see controls with a template role as what they are: a
// spin button's edit as a spin button with its number as the value, which a
// reader can step, and a drawn button as a link it can activate. Once per
// process.
void InstallAccessibleControls();

}  // namespace platform::qt
