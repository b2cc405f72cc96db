#pragma once

#include <QWidget>

#include "types/dialog_template.h"

namespace platform::qt {

// Marks a control's widget with the role the template gives it, which the
// accessibility factory below then answers for.
void SetAccessibleRole(QWidget& widget, AccessibleRole role);

// Lets screen readers see controls with a template role as what they are: a
// spin button's edit as a spin button with its number as the value, which a
// reader can step, and a drawn button as a link it can activate. Once per
// process.
void InstallAccessibleControls();

}  // namespace platform::qt
