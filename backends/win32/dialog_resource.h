#pragma once

#include <windows.h>

#include <vector>

#include "types/dialog_template.h"

namespace platform::win32 {

// A control as the dialog manager creates it: its window class and styles.
struct ControlWindowStyle {
  const wchar_t* window_class = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
};

ControlWindowStyle WindowStyleOf(const ControlTemplate& control);

// The template as the system's dialog manager reads it, for
// CreateDialogIndirectParam: an extended dialog template (DLGTEMPLATEEX) with
// one item per control, positions in dialog units, texts turned from UTF-8
// into UTF-16. The items keep the template order, and so its tab
// order, but for the tab control and the frames, which come last to lie
// beneath the controls they hold. The dialog is made hidden: it is shown once
// initialised. DWORDs, because the format aligns every item to one.
std::vector<DWORD> BuildDialogResource(const DialogTemplate& dialog_template);

}  // namespace platform::win32
