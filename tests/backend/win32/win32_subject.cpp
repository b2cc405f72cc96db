/*
 * Drives the Win32 backend with window messages: keys and clicks are posted to the thread's own
 * queue, and Settle pumps them through the dialog manager. Drops call the host's drop target
 * directly, with no OLE drag loop running. A modal box blocks its caller, so a timer callback
 * inspects and answers it, sharing state with ShowOwnedBox through a file-level variable.
 */
#include <commctrl.h>
#include <ole2.h>
#include <windows.h>

#include <map>
#include <string>

#include "backend/backend_subject.h"
#include "backends/win32/win32_backend.h"
#include "support/desktop_turn_win32.h"
#include "support/fake_drag_data_win32.h"

namespace backend_contract {
namespace {

using platform::win32::Win32DialogHost;

HWND WindowOf(platform::DialogHost& host) { return static_cast<Win32DialogHost&>(host).window(); }

// A box seen from inside its own modal loop, by a thread timer: the box's
// loop dispatches it.
struct BoxWatch {
  HWND owner = nullptr;
  ModalSeen* seen = nullptr;
};
// A timer callback gets no user pointer, hence the global. One box can be watched at a time, and
// `seen` points into the frame of the running ShowOwnedBox.
BoxWatch watch;

BOOL CALLBACK AnswerTheBox(HWND window, LPARAM /*unused*/) {
  // Room for the six characters of "#32770" and the terminator; a longer class name is cut to
  // seven characters and cannot match.
  wchar_t class_name[8] = {};
  ::GetClassNameW(window, class_name, 8);
  // "#32770" is the system's dialog class, which message boxes share with ordinary dialogs, so the
  // owner is ruled out by its handle.
  if (window == watch.owner || std::wstring(class_name) != L"#32770" ||
      !::IsWindowVisible(window)) {
    return TRUE;
  }
  watch.seen->owned_by_the_window = ::GetWindow(window, GW_OWNER) == watch.owner;
  // Read before the posted IDOK is handled, since a closing box enables its owner again.
  watch.seen->owner_blocked = !::IsWindowEnabled(watch.owner);
  ::PostMessageW(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

void CALLBACK LookForTheBox(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
  ::EnumThreadWindows(::GetCurrentThreadId(), AnswerTheBox, 0);
}

class Win32Subject : public BackendSubject {
 public:
  // The tab and up-down classes must be registered before a dialog creates such controls, and OLE
  // must be initialised on this thread before a window can register as a drop target.
  Win32Subject() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&classes);
    // Drops go through OLE, as in the program.
    ::OleInitialize(nullptr);
  }
  ~Win32Subject() override { ::OleUninitialize(); }

  platform::Backend& backend() override { return backend_; }

  // The messages waiting, through the dialog manager as a dialog's loop takes
  // them.
  void Settle(platform::DialogHost& host) override {
    MSG message{};
    // The null window takes the messages of the whole thread, not just the host's.
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (::IsDialogMessageW(WindowOf(host), &message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }

  int FocusedControl(platform::DialogHost& host) override {
    HWND focus = ::GetFocus();
    return focus != nullptr && ::IsChild(WindowOf(host), focus) ? ::GetDlgCtrlID(focus) : 0;
  }

  // Posted, not sent: the dialog manager moves the focus when Settle hands it the key from the
  // queue.
  void PressTab(platform::DialogHost& host) override {
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    Settle(host);
  }

  void ClickTab(platform::DialogHost& host, int id, int index) override {
    HWND tab = ::GetDlgItem(WindowOf(host), id);
    RECT item{};
    ::SendMessageW(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
    // Item rectangle and mouse position are both in the tab control's client pixels: an item from
    // 2 to 52 is clicked at x 27.
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    ::PostMessageW(tab, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(tab, WM_LBUTTONUP, 0, at);
    Settle(host);
  }

  // As OLE drives the drop target under the pointer, the formats offered by
  // their MIME names.
  void DragAndDrop(platform::DialogHost& host, int id, const platform::DropData& offered) override {
    IDropTarget* target = static_cast<Win32DialogHost&>(host).drop_target();
    if (target == nullptr) return;
    std::map<std::string, std::string> formats;
    for (const platform::DropFormat& format : offered) formats[format.mime_type] = format.data;
    auto* data = new testing_support::FakeDragData(formats);
    RECT rect{};
    ::GetWindowRect(id != 0 ? ::GetDlgItem(WindowOf(host), id) : WindowOf(host), &rect);
    // IDropTarget takes screen coordinates, hence the window rectangle.
    const POINTL at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    DWORD effect = DROPEFFECT_COPY;
    target->DragEnter(data, MK_LBUTTON, at, &effect);
    // The effect is both input and output: DragEnter has overwritten it with its answer, so the
    // copy is offered afresh. DragOver's answer then decides between Drop and DragLeave.
    effect = DROPEFFECT_COPY;
    target->DragOver(MK_LBUTTON, at, &effect);
    if (effect == DROPEFFECT_NONE) {
      target->DragLeave();
    } else {
      target->Drop(data, 0, at, &effect);
    }
    data->Release();
  }

  ModalSeen ShowOwnedBox(platform::DialogHost& host) override {
    ModalSeen seen;
    // Set before the timer starts, because the callback reads it.
    watch = BoxWatch{WindowOf(host), &seen};
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, LookForTheBox);
    seen.answer = backend_.MessageBox(&host, "contract", "orlenta", MB_OK);
    ::KillTimer(nullptr, timer);
    return seen;
  }

  // The system's edits take no drops: a plain-text drag is refused.
  bool EditsTakeDroppedText() const override { return false; }

 private:
  testing_support::DesktopTurn desktop_;
  platform::win32::Win32Backend backend_;
};

}  // namespace

std::unique_ptr<BackendSubject> MakeSubject() { return std::make_unique<Win32Subject>(); }

}  // namespace backend_contract
