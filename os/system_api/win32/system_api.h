#pragma once

// The window system's own headers, seen first by every translation unit of the
// Windows build (the build includes this header ahead of each source), so
// that the names they turn into macros, such as SetWindowText into
// SetWindowTextA, are renamed alike in every declaration, definition and call.
// The types and constants the program uses (UINT, COLORREF, RGB, WM_*, MB_*,
// IDOK...) are the system's; ../posix/system_api.h gives them the same values
// elsewhere.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// After <windows.h>, which it builds on.
#include <commctrl.h>
