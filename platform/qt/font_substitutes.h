#pragma once

namespace platform::qt {

// Maps the Windows faces the program names to faces a Linux desktop has.
void InstallFontSubstitutes();

}  // namespace platform::qt
