/*
 * Subclasses a control so that it answers hit tests as transparent, and the system then looks for
 * a window beneath it in the same thread.
 */
#include "backends/win32/pointer_through.h"

#include <commctrl.h>

namespace platform::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK PassHitTests(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                              UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    // The subclass comes off before the window is gone.
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(control, PassHitTests, kSubclassId);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

void LetPointerThrough(HWND control) { ::SetWindowSubclass(control, PassHitTests, kSubclassId, 0); }

}  // namespace platform::win32
