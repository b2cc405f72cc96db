#pragma once

#include <windows.h>

#include <string_view>

namespace platform::win32 {

// Gives a control the name a screen reader says for it, in the ANSI code
// page: the control's own accessible object answers with it. The system's
// accessibility library is loaded when a screen reader first asks.
void GiveAccessibleName(HWND control, std::string_view name);

}  // namespace platform::win32
