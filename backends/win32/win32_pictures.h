#pragma once

#include <windows.h>

#include "types/picture.h"

namespace platform::win32 {

// The executable's own resource of an icon or a cursor, at a size the system
// names: the pictures are compiled into it as resources (res/windows/), under
// the numbers their data carries. Shared with the system: never destroyed.
HICON LoadIconResource(const Icon& icon, int size);
HCURSOR LoadCursorResource(const Picture& cursor);

}  // namespace platform::win32
