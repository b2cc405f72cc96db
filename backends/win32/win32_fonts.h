#pragma once

#include <windows.h>

#include "framework/gdi.h"

namespace platform::win32 {

// The system's font description for ours. A face longer than LOGFONT holds is
// cut after its last whole character that fits.
LOGFONTA LogFontOf(const FontDescription& font);

// What a font picker filled in, back into our description.
void CopyChosenFont(const LOGFONTA& chosen, FontDescription& font);

}  // namespace platform::win32
