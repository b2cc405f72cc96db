#pragma once

#include <windows.h>

#include <string_view>

namespace platform::win32 {

// Gives a control the name a screen reader says for it, in UTF-8 as the
// program's own texts are: the control's own accessible object answers with it. The system's
// accessibility library is loaded when a screen reader first asks.
void GiveAccessibleName(HWND control, std::string_view name);

}  // namespace platform::win32
