/*
 * Declares the accessible object that speaks for a control in place of the system's own. It
 * implements IAccessible in full, with the counting of references left to its base class, and
 * keeps the system's object to fall back on where the traits say nothing. Whoever holds references
 * decides how long it lives, so it may outlast the window it describes.
 */
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <memory>

#include "backends/win32/accessible_traits.h"
#include "backends/win32/com_object.h"

namespace platform::win32 {

// A control's accessible object as the system makes it, with the control's
// traits in place of what the system would say: everything else is the
// system's object's. The traits are read at each question, so a name given
// later reaches an object a screen reader already holds.
class ControlAccessible final : public ComObject<IAccessible> {
 public:
  // system_object must not be null, as a reference to it is taken at once. The creator still has
  // to release the new object's first reference.
  ControlAccessible(IAccessible* system_object, HWND control,
                    std::shared_ptr<const AccessibleTraits> traits);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument_error) override;

  // The given name answers for the control itself only; for its parts the system's name is used,
  // trimmed of padding if the traits ask for it.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  // Private, so that the object can be neither placed on the stack nor deleted from outside, but
  // ends through Release alone.
  ~ControlAccessible() override;

  // Holds one reference from constructor to destructor.
  IAccessible* system_object_;
  // Not owned: the source of a spin button's value and the target of a link's click.
  HWND control_;
  // Shared ownership keeps the traits valid for as long as a screen reader holds this object; they
  // are only read here.
  std::shared_ptr<const AccessibleTraits> traits_;
};

}  // namespace platform::win32
