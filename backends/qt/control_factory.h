#pragma once

#include <QWidget>
#include <string_view>

#include "types/dialog_template.h"

namespace platform::qt {

class DialogWindow;

// Pixels per dialog unit, from the template font.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
  QRect ToPixels(const DialogUnitRect& rect) const;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// Makes the widget for one template control, wired to post its notifications
// and named for screen readers (empty: by what it shows). `previous` is the
// widget of the control before it in template order.
QWidget* CreateControl(const ControlTemplate& control, std::string_view accessible_name,
                       DialogWindow& window, QWidget* previous);

}  // namespace platform::qt
