/*
 * Answers a screen reader's questions about one control by standing in front of the system's
 * accessible object. Name, role, value, description, state and default action are checked against
 * the shared traits first, and are answered or amended from them where they apply; other questions
 * go to the system object unchanged. Texts of the program's own leave through Answer, which
 * allocates them as the strings the caller expects to free.
 */
#include "backends/win32/control_accessible.h"

#include <string>
#include <string_view>
#include <utility>

#include "backends/win32/system_functions.h"
#include "os/ui_text.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {
namespace {

// A question carries a child id: CHILDID_SELF (0) in a VT_I4 means the control itself, anything
// else is taken as one of its parts.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Copies the text into a new BSTR that the caller must free. The length is passed along, so the
// text needs no terminator, and an empty text gives an empty BSTR rather than null, which here
// means that memory ran out.
HRESULT Answer(std::wstring_view text, BSTR* answer) {
  if (answer == nullptr) return E_POINTER;
  static auto* const allocate =
      SystemFunction<decltype(::SysAllocStringLen)>("oleaut32.dll", "SysAllocStringLen");
  *answer = allocate(text.data(), static_cast<UINT>(text.size()));
  return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The text as it is now: what it describes or holds may have changed since
// the object was made.
std::wstring TextOf(HWND window) {
  // The extra character is room for the NUL, which GetWindowTextW counts in its limit. It returns
  // the characters copied without the NUL, so a text of 5 needs a buffer of 6 and is cut back to
  // 5; a failure returns 0 and gives an empty text.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Replaces a name already read with one that lacks its outer blanks: for "  Tab  " the first other
// character is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are kept. A name of nothing but
// blanks becomes an empty one. A failed read or a null name is returned as it came.
HRESULT WithoutPadding(HRESULT read, BSTR* name) {
  if (FAILED(read) || *name == nullptr) return read;
  static auto* const release =
      SystemFunction<decltype(::SysFreeString)>("oleaut32.dll", "SysFreeString");
  const std::wstring_view padded(*name);
  const std::size_t first = padded.find_first_not_of(L' ');
  // This must be a copy: the view points into the BSTR that is released next.
  const std::wstring text(first == std::wstring_view::npos
                              ? std::wstring_view()
                              : padded.substr(first, padded.find_last_not_of(L' ') - first + 1));
  release(*name);
  return Answer(text, name);
}

}  // namespace

ControlAccessible::ControlAccessible(IAccessible* system_object, HWND control,
                                     std::shared_ptr<const AccessibleTraits> traits)
    : system_object_(system_object), control_(control), traits_(std::move(traits)) {
  // The creator keeps its own reference and may release it after this; the destructor gives this
  // one back.
  system_object_->AddRef();
}

ControlAccessible::~ControlAccessible() { system_object_->Release(); }

HRESULT ControlAccessible::QueryInterface(REFIID id, void** object) {
  if (object == nullptr) return E_POINTER;
  // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three
  // ids, and a caller asking for a base interface still reaches the object that knows the traits.
  if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  // The window and the children behind the object are the system's.
  return system_object_->QueryInterface(id, object);
}

HRESULT ControlAccessible::get_accName(VARIANT child, BSTR* name) {
  if (IsSelf(child) && !traits_->name.empty()) return Answer(traits_->name, name);
  // The null check belongs here because WithoutPadding reads through name once the system has
  // filled it in.
  if (!IsSelf(child) && traits_->trims_child_names && name != nullptr) {
    return WithoutPadding(system_object_->get_accName(child, name), name);
  }
  return system_object_->get_accName(child, name);
}

HRESULT ControlAccessible::get_accRole(VARIANT child, VARIANT* role) {
  if (!IsSelf(child) || traits_->role == AccessibleRole::kOfKind) {
    return system_object_->get_accRole(child, role);
  }
  if (role == nullptr) return E_POINTER;
  role->vt = VT_I4;
  // kOfKind has been handed on above, so whatever is not kLink is reported as a spin button; a
  // further role would need a case of its own here.
  role->lVal = traits_->role == AccessibleRole::kLink ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_SPINBUTTON;
  return S_OK;
}

// A spin button's value is the number its edit shows, whether or not the
// up-down's range holds it.
HRESULT ControlAccessible::get_accValue(VARIANT child, BSTR* value) {
  if (IsSelf(child) && traits_->role == AccessibleRole::kSpinButton) {
    return Answer(TextOf(control_), value);
  }
  return system_object_->get_accValue(child, value);
}

HRESULT ControlAccessible::get_accDescription(VARIANT child, BSTR* description) {
  if (IsSelf(child) && traits_->described_by != nullptr) {
    return Answer(TextOf(traits_->described_by), description);
  }
  return system_object_->get_accDescription(child, description);
}

HRESULT ControlAccessible::get_accState(VARIANT child, VARIANT* state) {
  // The system is asked first because the link flag is added to its flags, such as focused or
  // disabled, and does not replace them. lVal holds those flags only when the type is VT_I4.
  const HRESULT read = system_object_->get_accState(child, state);
  if (SUCCEEDED(read) && IsSelf(child) && traits_->role == AccessibleRole::kLink &&
      state->vt == VT_I4) {
    state->lVal |= STATE_SYSTEM_LINKED;
  }
  return read;
}

HRESULT ControlAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  // Names the action that accDoDefaultAction performs for a link; the two test the same condition
  // and should change together.
  if (IsSelf(child) && traits_->role == AccessibleRole::kLink)
    return Answer(WideOfUtf8(UiText("ジャンプ")), action);
  return system_object_->get_accDefaultAction(child, action);
}

HRESULT ControlAccessible::accDoDefaultAction(VARIANT child) {
  if (!IsSelf(child) || traits_->role != AccessibleRole::kLink) {
    return system_object_->accDoDefaultAction(child);
  }
  // A click, as Space gives, so that the dialog opens the link; posted, so
  // that the screen reader has its answer at once and the link opens in the
  // program's own loop.
  return ::PostMessageW(control_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
}

// From here on the calls go to the system object as they came, with neither the traits nor the
// child id looked at.
HRESULT ControlAccessible::GetTypeInfoCount(UINT* count) {
  return system_object_->GetTypeInfoCount(count);
}
HRESULT ControlAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return system_object_->GetTypeInfo(index, locale, info);
}
HRESULT ControlAccessible::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                         DISPID* ids) {
  return system_object_->GetIDsOfNames(id, names, count, locale, ids);
}
HRESULT ControlAccessible::Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                  DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                  UINT* argument_error) {
  return system_object_->Invoke(member, id, locale, flags, parameters, result, exception,
                                argument_error);
}
HRESULT ControlAccessible::get_accParent(IDispatch** parent) {
  return system_object_->get_accParent(parent);
}
HRESULT ControlAccessible::get_accChildCount(long* count) {
  return system_object_->get_accChildCount(count);
}
HRESULT ControlAccessible::get_accChild(VARIANT child, IDispatch** object) {
  return system_object_->get_accChild(child, object);
}
HRESULT ControlAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return system_object_->get_accHelp(child, help);
}
HRESULT ControlAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  return system_object_->get_accHelpTopic(file, child, topic);
}
HRESULT ControlAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return system_object_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT ControlAccessible::get_accFocus(VARIANT* child) {
  return system_object_->get_accFocus(child);
}
HRESULT ControlAccessible::get_accSelection(VARIANT* children) {
  return system_object_->get_accSelection(children);
}
HRESULT ControlAccessible::accSelect(long flags, VARIANT child) {
  return system_object_->accSelect(flags, child);
}
HRESULT ControlAccessible::accLocation(long* left, long* top, long* width, long* height,
                                       VARIANT child) {
  return system_object_->accLocation(left, top, width, height, child);
}
HRESULT ControlAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return system_object_->accNavigate(direction, start, end);
}
HRESULT ControlAccessible::accHitTest(long left, long top, VARIANT* child) {
  return system_object_->accHitTest(left, top, child);
}
// Setting a name leaves the traits untouched, so a name given there still comes first in
// get_accName.
HRESULT ControlAccessible::put_accName(VARIANT child, BSTR name) {
  return system_object_->put_accName(child, name);
}
HRESULT ControlAccessible::put_accValue(VARIANT child, BSTR value) {
  return system_object_->put_accValue(child, value);
}

}  // namespace platform::win32
