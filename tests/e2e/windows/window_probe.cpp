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
//   window_probe --focus TITLE
// prints "window" and then "focus ID", the ID of the control with the
// keyboard focus (0: none of them).
//   window_probe --accessible TITLE ID...
// prints "window" and then, for each ID, what the control's accessible object
// answers across the processes:
//   accessible ID ROLE STATE NAME VALUE DESCRIPTION DEFAULT_ACTION
// the texts as TEXT above, an unanswered one as "-".
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring WindowTitle(HWND window) {
  std::vector<wchar_t> title(GetWindowTextLengthW(window) + 1);
  GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
  return title.data();
}

void PrintHex(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  for (unsigned char byte : utf8) std::printf("%02X", byte);
}

// The text as the control itself answers WM_GETTEXT: GetWindowText would
// give only the caption the system keeps for a window of another process.
void PrintControlText(HWND control) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
    return;
  std::vector<wchar_t> text(length + 1);
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  PrintHex(text.data(), static_cast<int>(copied));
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
  PrintControlText(control);
  std::printf("\n");
  return TRUE;
}

void PrintControls(HWND window, const std::vector<int>& /*ids*/) {
  EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
}

// The focus of another program's thread: GetFocus knows only this one's.
void PrintFocus(HWND window, const std::vector<int>& /*ids*/) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  const bool known = GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) &&
                     thread.hwndFocus != nullptr && IsChild(window, thread.hwndFocus);
  std::printf("focus\t%d\n", known ? GetDlgCtrlID(thread.hwndFocus) : 0);
}

using TextQuestion = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
using NumberQuestion = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);

void PrintText(IAccessible* object, TextQuestion question) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  std::printf("\t");
  if (FAILED((object->*question)(self, &text)) || text == nullptr) {
    std::printf("-");
    return;
  }
  PrintHex(text, static_cast<int>(SysStringLen(text)));
  SysFreeString(text);
}

long NumberOf(IAccessible* object, NumberQuestion question) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT number{};
  return SUCCEEDED((object->*question)(self, &number)) && number.vt == VT_I4 ? number.lVal : -1;
}

void PrintAccessible(HWND window, const std::vector<int>& ids) {
  for (const int id : ids) {
    IAccessible* object = nullptr;
    // Not IID_IAccessible: MinGW's import library gives it a wrong value.
    if (FAILED(AccessibleObjectFromWindow(GetDlgItem(window, id), OBJID_CLIENT,
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
      std::printf("accessible\t%d\t-1\t-1\t-\t-\t-\t-\n", id);
      continue;
    }
    std::printf("accessible\t%d\t%ld\t%ld", id, NumberOf(object, &IAccessible::get_accRole),
                NumberOf(object, &IAccessible::get_accState));
    for (const TextQuestion question :
         {&IAccessible::get_accName, &IAccessible::get_accValue, &IAccessible::get_accDescription,
          &IAccessible::get_accDefaultAction}) {
      PrintText(object, question);
    }
    std::printf("\n");
    object->Release();
  }
}

struct Request {
  const wchar_t* title;
  void (*print)(HWND window, const std::vector<int>& ids);
  std::vector<int> ids;
};

BOOL CALLBACK PrintIfTitled(HWND window, LPARAM request) {
  const auto* asked = reinterpret_cast<const Request*>(request);
  if (IsWindowVisible(window) && WindowTitle(window) == asked->title) {
    std::printf("window\n");
    asked->print(window, asked->ids);
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Request request{};
  if (argc == 2) {
    request = {argv[1], PrintControls};
  } else if (argc == 3 && std::wcscmp(argv[1], L"--focus") == 0) {
    request = {argv[2], PrintFocus};
  } else if (argc >= 4 && std::wcscmp(argv[1], L"--accessible") == 0) {
    request = {argv[2], PrintAccessible};
    for (int i = 3; i < argc; ++i) request.ids.push_back(_wtoi(argv[i]));
  } else {
    std::fputs("usage: window_probe [--focus | --accessible] TITLE [ID...]\n", stderr);
    return 2;
  }
  // The objects of another process come through COM.
  CoInitialize(nullptr);
  EnumWindows(PrintIfTitled, reinterpret_cast<LPARAM>(&request));
  CoUninitialize();
  return 0;
}
