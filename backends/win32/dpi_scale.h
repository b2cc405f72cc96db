#pragma once

#include <windows.h>

namespace platform::win32 {

// The program's pixels are those of a screen of 96 dots per inch: the window's
// size, its layout and its fonts' heights. The system's resolution, read once
// at start (the program is aware of it, not of each monitor's), scales them.
class DpiScale {
 public:
  DpiScale() {
    HDC screen = ::GetDC(nullptr);
    dpi_ = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
  }

  int ToScreen(int program_pixels) const { return ::MulDiv(program_pixels, dpi_, kProgramDpi); }

 private:
  static constexpr int kProgramDpi = 96;
  int dpi_ = kProgramDpi;
};

}  // namespace platform::win32
