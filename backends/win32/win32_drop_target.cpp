/*
 * Follows one drag at a time over the dialog window: entering reads its data, moving turns the
 * pointer position into an effect, and leaving or dropping clears what was kept. DragEnter,
 * DragOver and Drop share EffectAt, which remembers the dialog's last answer. An accepted drop is
 * set aside and a message posted; DeliverDrop later hands it over.
 */
#include "backends/win32/win32_drop_target.h"

#include <cwchar>

#include "backends/win32/drop_formats.h"

namespace platform::win32 {

Win32DropTarget::Win32DropTarget(HWND dialog, DialogEvents& events,
                                 std::vector<std::string> formats)
    : dialog_(dialog), events_(events), formats_(std::move(formats)) {}

HRESULT Win32DropTarget::QueryInterface(REFIID id, void** object) {
  if (object == nullptr) return E_POINTER;
  if (id == __uuidof(IUnknown) || id == __uuidof(IDropTarget)) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT Win32DropTarget::DragEnter(IDataObject* data, DWORD /*keys*/, POINTL point, DWORD* effect) {
  data_ = data != nullptr ? ReadDropData(*data, formats_) : DropData{};
  // An answer belongs to the data it was given for, so a new drag asks again even over the same
  // control.
  asked_at_.reset();
  *effect = EffectAt(point);
  return S_OK;
}

HRESULT Win32DropTarget::DragOver(DWORD /*keys*/, POINTL point, DWORD* effect) {
  *effect = EffectAt(point);
  return S_OK;
}

HRESULT Win32DropTarget::DragLeave() {
  data_.clear();
  asked_at_.reset();
  return S_OK;
}

HRESULT Win32DropTarget::Drop(IDataObject* /*data*/, DWORD /*keys*/, POINTL point, DWORD* effect) {
  *effect = EffectAt(point);
  if (*effect != DROPEFFECT_NONE) {
    // An effect other than none means EffectAt got as far as setting asked_at_, so it holds a
    // value here.
    dropped_ = TakenDrop{*asked_at_, std::move(data_)};
    ::PostMessageW(dialog_, kDeliverDrop, 0, 0);
  }
  data_.clear();
  asked_at_.reset();
  return S_OK;
}

void Win32DropTarget::DeliverDrop() {
  if (!dropped_) return;
  const TakenDrop drop = std::move(*dropped_);
  // Emptied before the call, so that a DeliverDrop reached from within OnDrop does not hand the
  // same drop over twice.
  dropped_.reset();
  events_.OnDrop(drop.at, drop.data);
}

int Win32DropTarget::ControlAt(POINTL point) const {
  POINT client{point.x, point.y};
  ::ScreenToClient(dialog_, &client);
  HWND child = ::ChildWindowFromPointEx(dialog_, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  if (child == nullptr || child == dialog_) return 0;
  // A longer class name is cut to 15 characters, which still cannot equal Edit.
  wchar_t class_name[16] = {};
  ::GetClassNameW(child, class_name, 16);
  return std::wcscmp(class_name, L"Edit") == 0 ? ::GetDlgCtrlID(child) : 0;
}

DWORD Win32DropTarget::EffectAt(POINTL point) {
  // A box or picker the dialog opened disables it, and keeps its input,
  // drops too, until it is answered.
  if (data_.empty() || !::IsWindowEnabled(dialog_)) return DROPEFFECT_NONE;
  const int at = ControlAt(point);
  if (asked_at_ != at) {
    asked_at_ = at;
    taken_ = events_.OnDragOver(at, data_);
  }
  return taken_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

}  // namespace platform::win32
