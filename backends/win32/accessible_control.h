#pragma once

#include <windows.h>

#include <memory>

#include "backends/win32/accessible_traits.h"

namespace platform::win32 {

// Makes the control answer a screen reader with the system's own accessible
// object for it, told the traits. They are read at each question, through
// every object handed out, so that they may change while the control lives.
// The system's accessibility library is loaded when a screen reader first
// asks.
void GiveAccessibleTraits(HWND control, std::shared_ptr<const AccessibleTraits> traits);

}  // namespace platform::win32
