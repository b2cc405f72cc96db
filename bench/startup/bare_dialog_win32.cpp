// The yardstick for orlenta.exe's start-up: dialog 102 from the same template
// data, run by the system's dialog manager with a dialog procedure that does
// nothing but show it, with no framework layer, settings file or page logic.
// Like orlenta it opens on the link page, so that both draw the same
// controls. Its own executable name gives it its own WM_CLASS under Wine.
#include <commctrl.h>
#include <windows.h>

#include <vector>

#include "backends/win32/dialog_resource.h"
#include "res/dialog_102.h"
#include "window/page_layout.h"

namespace {

INT_PTR CALLBACK BareDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      for (int id : orlenta::kDetailPage) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
      // The template makes the dialog hidden.
      ShowWindow(dialog, SW_SHOW);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&classes);
  const std::vector<DWORD> resource =
      platform::win32::BuildDialogResource(orlenta::res::Dialog102());
  DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(resource.data()), nullptr,
                          BareDialogProc, 0);
  return 0;
}
