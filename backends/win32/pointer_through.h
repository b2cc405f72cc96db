#pragma once

#include <windows.h>

namespace platform::win32 {

// Makes the pointer over the control reach the windows beneath it, the
// dialog last, as if the control were not there: the dialog tracks the
// pointer over what it draws itself. The keyboard still reaches the control.
void LetPointerThrough(HWND control);

}  // namespace platform::win32
