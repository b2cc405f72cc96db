/*
 * Wraps the system's accessible object for a control and changes a single answer, the control's
 * own name. Questions about the control's parts, and the remaining methods of the interface, are
 * passed to the wrapped object with their arguments and results untouched. The name is fixed when
 * the object is made, and the wrapped object is kept alive by a reference held from constructor to
 * destructor.
 */
#include "backends/win32/named_accessible.h"

#include "backends/win32/system_functions.h"

namespace platform::win32 {
namespace {

// Both tests are needed: lVal means a child id only when the type is VT_I4, and of those ids
// CHILDID_SELF (0) stands for the control itself.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

NamedAccessible::NamedAccessible(IAccessible* system_object, std::wstring name)
    : system_object_(system_object), name_(std::move(name)) {
  // This reference is separate from the creator's, which may be released as soon as the
  // constructor returns. The pointer must not be null.
  system_object_->AddRef();
}

NamedAccessible::~NamedAccessible() { system_object_->Release(); }

HRESULT NamedAccessible::QueryInterface(REFIID id, void** object) {
  if (object == nullptr) return E_POINTER;
  // These three ids lie on one line of inheritance, so the same pointer answers them, and a caller
  // starting from IUnknown or IDispatch still arrives at the given name.
  if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    // A pointer handed out by QueryInterface carries a reference that the caller releases.
    AddRef();
    return S_OK;
  }
  // The window and the children behind the object are the system's.
  return system_object_->QueryInterface(id, object);
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name) {
  // Parts such as the items of a list keep the names the system gives them.
  if (!IsSelf(child)) return system_object_->get_accName(child, name);
  if (name == nullptr) return E_POINTER;
  // Looked up on the first call and kept for later ones. The string it allocates passes to the
  // caller, who frees it, so each question gets a fresh copy of name_.
  static auto* const allocate =
      SystemFunction<decltype(::SysAllocString)>("oleaut32.dll", "SysAllocString");
  *name = allocate(name_.c_str());
  return *name != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The IDispatch methods belong together: the member ids that GetIDsOfNames returns are those
// Invoke takes, so both go to the same object.
HRESULT NamedAccessible::GetTypeInfoCount(UINT* count) {
  return system_object_->GetTypeInfoCount(count);
}
HRESULT NamedAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return system_object_->GetTypeInfo(index, locale, info);
}
HRESULT NamedAccessible::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                       DISPID* ids) {
  return system_object_->GetIDsOfNames(id, names, count, locale, ids);
}
HRESULT NamedAccessible::Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                UINT* argument_error) {
  return system_object_->Invoke(member, id, locale, flags, parameters, result, exception,
                                argument_error);
}
// Parent and children come from the system's object, so moving through the tree from here leads to
// its objects and not to further wrappers.
HRESULT NamedAccessible::get_accParent(IDispatch** parent) {
  return system_object_->get_accParent(parent);
}
HRESULT NamedAccessible::get_accChildCount(long* count) {
  return system_object_->get_accChildCount(count);
}
HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object) {
  return system_object_->get_accChild(child, object);
}
HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value) {
  return system_object_->get_accValue(child, value);
}
HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return system_object_->get_accDescription(child, description);
}
// Role, state and value stay the system's, so the control is still announced as the kind it is,
// only under another name.
HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role) {
  return system_object_->get_accRole(child, role);
}
HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state) {
  return system_object_->get_accState(child, state);
}
HRESULT NamedAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return system_object_->get_accHelp(child, help);
}
HRESULT NamedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  return system_object_->get_accHelpTopic(file, child, topic);
}
HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return system_object_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT NamedAccessible::get_accFocus(VARIANT* child) {
  return system_object_->get_accFocus(child);
}
HRESULT NamedAccessible::get_accSelection(VARIANT* children) {
  return system_object_->get_accSelection(children);
}
HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return system_object_->get_accDefaultAction(child, action);
}
HRESULT NamedAccessible::accSelect(long flags, VARIANT child) {
  return system_object_->accSelect(flags, child);
}
HRESULT NamedAccessible::accLocation(long* left, long* top, long* width, long* height,
                                     VARIANT child) {
  return system_object_->accLocation(left, top, width, height, child);
}
HRESULT NamedAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return system_object_->accNavigate(direction, start, end);
}
HRESULT NamedAccessible::accHitTest(long left, long top, VARIANT* child) {
  return system_object_->accHitTest(left, top, child);
}
// The action is carried out by the system's object, the same one that names it in
// get_accDefaultAction.
HRESULT NamedAccessible::accDoDefaultAction(VARIANT child) {
  return system_object_->accDoDefaultAction(child);
}
// Passed on without touching name_, so get_accName goes on answering with the name given at
// construction.
HRESULT NamedAccessible::put_accName(VARIANT child, BSTR name) {
  return system_object_->put_accName(child, name);
}
HRESULT NamedAccessible::put_accValue(VARIANT child, BSTR value) {
  return system_object_->put_accValue(child, value);
}

}  // namespace platform::win32
