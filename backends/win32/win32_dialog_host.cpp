#include "backends/win32/win32_dialog_host.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "backends/win32/accessible_control.h"
#include "backends/win32/dialog_resource.h"
#include "backends/win32/pointer_through.h"
#include "backends/win32/win32_dc.h"
#include "backends/win32/win32_pictures.h"
#include "framework/gdi.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {
namespace {

UINT HeldModifiers() {
  UINT held = 0;
  if (::GetKeyState(VK_SHIFT) < 0) held |= kShiftHeld;
  if (::GetKeyState(VK_CONTROL) < 0) held |= kControlHeld;
  if (::GetKeyState(VK_MENU) < 0) held |= kAltHeld;
  return held;
}

CPoint PointOf(LPARAM lparam) { return CPoint{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

// What the template tells a screen reader of the control in the dialog.
AccessibleTraits TraitsOf(const DialogTemplate& dialog_template, const ControlTemplate& control,
                          HWND dialog) {
  AccessibleTraits traits{.role = control.role,
                          .trims_child_names = control.kind == ControlKind::kTab};
  if (dialog_template.accessible_name != nullptr) {
    traits.name = WideOfUtf8(dialog_template.accessible_name(control));
  }
  if (control.described_by != 0) traits.described_by = ::GetDlgItem(dialog, control.described_by);
  return traits;
}

}  // namespace

Win32DialogHost::Win32DialogHost(const DialogTemplate& dialog_template, DialogEvents& events,
                                 const DpiScale& scale)
    : template_(dialog_template), events_(events), scale_(scale) {}

Win32DialogHost::~Win32DialogHost() {
  if (window_ == nullptr) return;
  // The dialog object is being destroyed: what the window says as it goes
  // is for nobody.
  ::SetWindowLongPtrW(window_, DWLP_USER, 0);
  if (drop_target_ != nullptr) {
    ::RevokeDragDrop(window_);
    drop_target_->Release();
  }
  ::DestroyWindow(window_);
}

void Win32DialogHost::CreateControls() {
  resource_ = BuildDialogResource(template_);
  // Windows of the wide character set: an edit of the narrow one takes a
  // typed double-byte character as two characters under Wine. The controls'
  // values still pass in the ANSI code page.
  window_ = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
                                         reinterpret_cast<const DLGTEMPLATE*>(resource_.data()),
                                         nullptr, DialogProc, reinterpret_cast<LPARAM>(this));
  if (window_ == nullptr) return;
  for (const ControlTemplate& control : template_.controls) {
    HWND window = Control(control.id);
    // A control the template says nothing more of keeps the system's object.
    if (AccessibleTraits traits = TraitsOf(template_, control, window_);
        traits.SaysMoreThanTheSystem()) {
      auto shared = std::make_shared<AccessibleTraits>(std::move(traits));
      GiveAccessibleTraits(window, shared);
      accessible_.emplace(control.id, std::move(shared));
    }
    if (control.kind == ControlKind::kOwnerDrawButton) LetPointerThrough(window);
  }
}

void Win32DialogHost::AcceptDrops(std::vector<std::string> formats) {
  if (drop_target_ != nullptr || window_ == nullptr) return;
  auto* target = new Win32DropTarget(window_, events_, std::move(formats));
  // The system holds a reference of its own while the target is registered.
  if (SUCCEEDED(::RegisterDragDrop(window_, target))) {
    drop_target_ = target;
  } else {
    target->Release();
  }
}

void Win32DialogHost::ShowCentred() {
  // On the work area of the screen the window is on, as the dialog manager
  // centres a dialog without an owner.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoA(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT outer{};
  ::GetWindowRect(window_, &outer);
  const SIZE size =
      pending_size_.value_or(SIZE{outer.right - outer.left, outer.bottom - outer.top});
  pending_size_.reset();
  const RECT& area = monitor.rcWork;
  const int x = area.left + (area.right - area.left - size.cx) / 2;
  const int y = area.top + (area.bottom - area.top - size.cy) / 2;
  // Showing it activates it and puts it on top.
  ::SetWindowPos(window_, nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(window_, SW_SHOWNORMAL);
  ::SetForegroundWindow(window_);
  if (pending_focus_ != nullptr) ::SetFocus(pending_focus_);
  pending_focus_ = nullptr;
}

void Win32DialogHost::RunModal() {
  // The system's modal loop would keep keys from the dialog's own filter, so
  // the run is a loop of ours, as the framework's.
  while (!ended_) {
    MSG message{};
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // WM_QUIT belongs to the loop outside this one.
      if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (OfferKey(message) || ::IsDialogMessageW(window_, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

bool Win32DialogHost::OfferKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
  return events_.OnKey(Message{.message = WM_KEYDOWN,
                               .control_id = ::GetDlgCtrlID(message.hwnd),
                               .key = static_cast<UINT>(message.wParam),
                               .modifiers = HeldModifiers()});
}

void Win32DialogHost::EndModal(int /*result*/) {
  ended_ = true;
  // Wakes the loop, which waits for the next message.
  ::PostMessageW(window_, WM_NULL, 0, 0);
}

void Win32DialogHost::SetOuterSize(int width, int height) {
  const SIZE size{scale_.ToScreen(width), scale_.ToScreen(height)};
  // While hidden, the size waits for the centring: one move for both.
  if (!::IsWindowVisible(window_)) {
    pending_size_ = size;
    return;
  }
  ::SetWindowPos(window_, HWND_TOP, 0, 0, size.cx, size.cy, SWP_NOMOVE);
}

// The caption is drawn by the window system without the program's icon
// until it has one: the window's first picture does not wait for it.
void Win32DialogHost::SetIcon(const Icon& icon) {
  if (painted_) {
    ShowIcons(icon);
  } else {
    pending_icon_.emplace(icon);
  }
}

void Win32DialogHost::ShowIcons(const Icon& icon) {
  big_icon_ = LoadIconResource(icon, ::GetSystemMetrics(SM_CXICON));
  ::SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_icon_));
  ::SendMessageA(window_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIconResource(icon, ::GetSystemMetrics(SM_CXSMICON))));
}

// Posted messages come before the input and after the paint that posts
// this one, so nothing the user does meets the window without it. The icon
// controls are on a page that opens hidden.
void Win32DialogHost::AfterFirstPaint() {
  if (pending_icon_) ShowIcons(*pending_icon_);
  pending_icon_.reset();
  while (!pending_moves_.empty()) ApplyPendingMove(pending_moves_.begin()->first);
  const int icon_size = ::GetSystemMetrics(SM_CXICON);
  for (const ControlTemplate& control : template_.controls) {
    if (control.icon == nullptr) continue;
    ::SendMessageA(Control(control.id), STM_SETICON,
                   reinterpret_cast<WPARAM>(LoadIconResource(*control.icon, icon_size)), 0);
  }
}

CPoint Win32DialogHost::CursorPosInClient() const {
  POINT point{};
  ::GetCursorPos(&point);
  ::ScreenToClient(window_, &point);
  return CPoint{point.x, point.y};
}

// Through wide characters, so that a character the code page lacks is kept
// in the control's text form.
std::string Win32DialogHost::GetText(int id) const {
  HWND control = Control(id);
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return AnsiOfWide(text, TextFormOf(id));
}

void Win32DialogHost::SetText(int id, std::string_view text) {
  HWND control = Control(id);
  // Most edits start empty: emptying one again changes nothing shown or
  // undoable, and would cost the system's notices of a change.
  if (text.empty() && ::GetWindowTextLengthW(control) == 0 &&
      ::SendMessageW(control, EM_CANUNDO, 0, 0) == 0) {
    return;
  }
  ::SetWindowTextW(control, WideOfAnsi(text, TextFormOf(id)).c_str());
}

TextForm Win32DialogHost::TextFormOf(int id) const {
  for (const ControlTemplate& control : template_.controls) {
    if (control.id == id) return control.text_form;
  }
  return TextForm::kPlain;
}

void Win32DialogHost::Show(int id, int show_command) {
  if (show_command != SW_HIDE) ApplyPendingMove(id);
  ::ShowWindow(Control(id), show_command);
}

void Win32DialogHost::Move(int id, const CRect& client_pixels, bool repaint) {
  const RECT place{scale_.ToScreen(client_pixels.left), scale_.ToScreen(client_pixels.top),
                   scale_.ToScreen(client_pixels.right), scale_.ToScreen(client_pixels.bottom)};
  // A control hidden before the first paint is moved once the window shows:
  // the first picture does not need its place, and it takes it before it
  // can show.
  HWND control = Control(id);
  if (!painted_ && (::GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) == 0) {
    pending_moves_[id] = place;
    return;
  }
  pending_moves_.erase(id);
  // Before the dialog is first shown there is nothing on the screen to
  // repaint: showing it paints every control.
  ::MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top,
               repaint && ::IsWindowVisible(window_));
}

void Win32DialogHost::ApplyPendingMove(int id) {
  const auto pending = pending_moves_.find(id);
  if (pending == pending_moves_.end()) return;
  const RECT& place = pending->second;
  ::MoveWindow(Control(id), place.left, place.top, place.right - place.left,
               place.bottom - place.top, FALSE);
  pending_moves_.erase(pending);
}

CRect Win32DialogHost::ControlRect(int id) const {
  if (const auto pending = pending_moves_.find(id); pending != pending_moves_.end()) {
    const RECT& place = pending->second;
    return CRect{place.left, place.top, place.right, place.bottom};
  }
  RECT rect{};
  ::GetWindowRect(Control(id), &rect);
  ::MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
  return CRect{rect.left, rect.top, rect.right, rect.bottom};
}

int Win32DialogHost::GetCheck(int id) const {
  return static_cast<int>(::SendMessageA(Control(id), BM_GETCHECK, 0, 0));
}

void Win32DialogHost::SetCheck(int id, int state) {
  ::SendMessageA(Control(id), BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

void Win32DialogHost::InsertTab(int id, int index, std::string_view text) {
  std::wstring label = WideOfUtf8(text);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = label.data();
  ::SendMessageW(Control(id), TCM_INSERTITEMW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
}

int Win32DialogHost::GetTabCount(int id) const {
  return static_cast<int>(::SendMessageA(Control(id), TCM_GETITEMCOUNT, 0, 0));
}

int Win32DialogHost::GetCurSel(int id) const {
  return static_cast<int>(::SendMessageA(Control(id), TCM_GETCURSEL, 0, 0));
}

void Win32DialogHost::SetCurSel(int id, int index) {
  ::SendMessageA(Control(id), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Win32DialogHost::SetUpDownPos(int id, int position) {
  // The system's control would move a position outside its range to the
  // nearer end and write that into its buddy, so a stored size the user
  // never stepped would be saved changed. Such a position goes into the buddy
  // as it is, as on other systems; a step starts from the buddy's number.
  HWND up_down = Control(id);
  int lower = 0;
  int upper = 0;
  ::SendMessageA(up_down, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                 reinterpret_cast<LPARAM>(&upper));
  if (position < std::min(lower, upper) || position > std::max(lower, upper)) {
    const auto buddy = reinterpret_cast<HWND>(::SendMessageA(up_down, UDM_GETBUDDY, 0, 0));
    ::SetWindowTextA(buddy, std::to_string(position).c_str());
    return;
  }
  ::SendMessageA(up_down, UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0));
}

void Win32DialogHost::SetUpDownRange(int id, int lower, int upper) {
  ::SendMessageA(Control(id), UDM_SETRANGE, 0,
                 MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}

bool Win32DialogHost::CanTakeFocus(int id) const {
  HWND control = Control(id);
  return control != nullptr && ::IsWindowEnabled(control) &&
         (::GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32DialogHost::SetFocus(int id) {
  if (::IsWindowVisible(window_)) {
    ::SetFocus(Control(id));
  } else {
    pending_focus_ = Control(id);
  }
}

void Win32DialogHost::SelectAllText(int id) { ::SendMessageA(Control(id), EM_SETSEL, 0, -1); }

void Win32DialogHost::Invalidate(int id) { ::InvalidateRect(Control(id), nullptr, FALSE); }

// An object handed out before a control's first name is the system's, named
// by the control's text: the window names its controls before it shows.
void Win32DialogHost::SetAccessibleName(int id, std::string_view name) {
  auto& traits = accessible_[id];
  if (traits == nullptr) {
    traits = std::make_shared<AccessibleTraits>();
    GiveAccessibleTraits(Control(id), traits);
  }
  traits->name = WideOfUtf8(name);
  ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Control(id), OBJID_CLIENT, CHILDID_SELF);
}

void Win32DialogHost::SetCursor(const Picture* cursor) {
  // Without a cursor of the dialog's, the system shows the one of the window
  // under the pointer.
  cursor_chosen_ = cursor != nullptr;
  if (cursor != nullptr) ::SetCursor(LoadCursorResource(*cursor));
}

INT_PTR CALLBACK Win32DialogHost::DialogProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, DWLP_USER, lparam);
    reinterpret_cast<Win32DialogHost*>(lparam)->window_ = window;
    // The dialog object initialises itself once the controls are bound, and
    // sets the focus then.
    return FALSE;
  }
  auto* host = reinterpret_cast<Win32DialogHost*>(::GetWindowLongPtrW(window, DWLP_USER));
  return host != nullptr ? host->Handle(message, wparam, lparam) : FALSE;
}

INT_PTR Win32DialogHost::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      if (!painted_) {
        painted_ = true;
        ::PostMessageW(window_, kAfterFirstPaint, 0, 0);
      }
      // The dialog's own work, then the system paints.
      events_.OnMessage(Message{.message = WM_PAINT});
      return FALSE;
    case kAfterFirstPaint:
      AfterFirstPaint();
      return TRUE;
    case WM_CLOSE:
      // The dialog decides whether the run ends.
      events_.OnMessage(Message{.message = WM_CLOSE});
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) events_.OnMessage(Message{.message = WM_ENDSESSION});
      return TRUE;
    case Win32DropTarget::kDeliverDrop:
      if (drop_target_ != nullptr) drop_target_->DeliverDrop();
      return TRUE;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(big_icon_);
    case WM_COMMAND:
      // From a control: menus and accelerators the dialog has none of.
      if (lparam == 0) return FALSE;
      events_.OnMessage(
          Message{.message = WM_COMMAND, .control_id = LOWORD(wparam), .code = HIWORD(wparam)});
      return TRUE;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      events_.OnMessage(Message{.message = WM_NOTIFY,
                                .control_id = static_cast<int>(header->idFrom),
                                .code = header->code});
      return FALSE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      // Each drawing starts from the dialog's background, the system's face
      // colour, as on other systems: the dialog fills only the text's field,
      // and its focus indicator, drawn inverted, would otherwise stay behind
      // once the focus has gone.
      ::FillRect(item->hDC, &item->rcItem, ::GetSysColorBrush(COLOR_3DFACE));
      Win32DC dc(item->hDC, scale_);
      const bool focus_shown = (item->itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS;
      DrawItem drawing{.CtlID = static_cast<int>(item->CtlID),
                       .itemState = focus_shown ? static_cast<UINT>(ODS_FOCUS) : 0,
                       .rcItem = CRect{item->rcItem.left, item->rcItem.top, item->rcItem.right,
                                       item->rcItem.bottom},
                       .pDC = &dc};
      events_.OnMessage(
          Message{.message = WM_DRAWITEM, .control_id = drawing.CtlID, .draw_item = &drawing});
      return TRUE;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
      events_.OnMessage(Message{.message = message, .point = PointOf(lparam)});
      return FALSE;
    case WM_SETCURSOR: {
      cursor_chosen_ = false;
      events_.OnMessage(Message{.message = WM_SETCURSOR,
                                .control_id = ::GetDlgCtrlID(reinterpret_cast<HWND>(wparam))});
      if (!cursor_chosen_) return FALSE;
      ::SetWindowLongPtrW(window_, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_VSCROLL:
      // The up-down control's step, with its new position; the end of a
      // press follows it and changes nothing.
      if (LOWORD(wparam) != SB_THUMBPOSITION || lparam == 0) return FALSE;
      events_.OnMessage(Message{.message = WM_VSCROLL,
                                .control_id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lparam)),
                                .code = LOWORD(wparam),
                                .position = static_cast<short>(HIWORD(wparam))});
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace platform::win32
