// What a screen reader would learn of another program's windows under Wine,
// where a dialog's controls are drawn inside one X window and X knows nothing
// of them:
//   window_probe TITLE
// prints, for each visible top-level window titled exactly TITLE, a line
// "window" and then one line per control, its parts separated by tabs:
//   control ID CLASS VISIBLE CHECKED LEFT TOP RIGHT BOTTOM TEXT
// VISIBLE and CHECKED are 0 or 1 (CHECKED for buttons only); the rectangle is
// in the window's client pixels, which are its X window's under Wine; TEXT is
// the control's text in UTF-8, as hexadecimal digits, so that no byte is lost
// on the way, whatever either program's code page.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring WindowTitle(HWND window) {
  std::vector<wchar_t> title(GetWindowTextLengthW(window) + 1);
  GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
  return title.data();
}

// The text as the control itself answers WM_GETTEXT: GetWindowText would
// give only the caption the system keeps for a window of another process.
std::string ControlText(HWND control) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
    return {};
  std::vector<wchar_t> text(length + 1);
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(copied), nullptr,
                                       0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(copied), utf8.data(), size, nullptr,
                      nullptr);
  return utf8;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM window) {
  char class_name[64] = {};
  GetClassNameA(control, class_name, sizeof class_name);
  int checked = 0;
  if (lstrcmpiA(class_name, "Button") == 0) {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
    checked = state == BST_CHECKED;
  }
  RECT rect = {};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, reinterpret_cast<HWND>(window), reinterpret_cast<POINT*>(&rect), 2);
  std::printf("control\t%d\t%s\t%d\t%d\t%ld\t%ld\t%ld\t%ld\t", GetDlgCtrlID(control), class_name,
              IsWindowVisible(control) ? 1 : 0, checked, rect.left, rect.top, rect.right,
              rect.bottom);
  for (unsigned char byte : ControlText(control)) std::printf("%02X", byte);
  std::printf("\n");
  return TRUE;
}

BOOL CALLBACK PrintIfTitled(HWND window, LPARAM title) {
  if (IsWindowVisible(window) && WindowTitle(window) == reinterpret_cast<const wchar_t*>(title)) {
    std::printf("window\n");
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: window_probe TITLE\n", stderr);
    return 2;
  }
  EnumWindows(PrintIfTitled, reinterpret_cast<LPARAM>(argv[1]));
  return 0;
}
