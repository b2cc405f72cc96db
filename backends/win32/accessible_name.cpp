/*
 * Puts a name of the program's choosing on a control by subclassing its window. The subclass owns
 * a heap copy of the name, answers WM_GETOBJECT for the client area with a wrapper round the
 * system's accessible object, and frees the copy when the window is destroyed. Other messages pass
 * on down the subclass chain.
 */
#include "backends/win32/accessible_name.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "backends/win32/named_accessible.h"
#include "backends/win32/system_functions.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// The control's accessible object with its name; nothing when the system
// has none to give.
LRESULT NamedObjectOf(HWND control, WPARAM wparam, const std::wstring& name) {
  static auto* const create = SystemFunction<decltype(::CreateStdAccessibleObject)>(
      "oleacc.dll", "CreateStdAccessibleObject");
  static auto* const result_of =
      SystemFunction<decltype(::LresultFromObject)>("oleacc.dll", "LresultFromObject");
  IAccessible* system_object = nullptr;
  if (FAILED(create(control, OBJID_CLIENT, __uuidof(IAccessible),
                    reinterpret_cast<void**>(&system_object)))) {
    return 0;
  }
  // The wrapper has its own copy of the name and its own reference to the system object, so it may
  // outlive the control's string and the release below.
  auto* named = new NamedAccessible(system_object, name);
  system_object->Release();
  // The result holds a reference of its own.
  const LRESULT result = result_of(__uuidof(IAccessible), wparam, named);
  named->Release();
  return result;
}

LRESULT CALLBACK AnswerWithName(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                UINT_PTR /*id*/, DWORD_PTR data) {
  auto* name = reinterpret_cast<std::wstring*>(data);
  switch (message) {
    case WM_GETOBJECT:
      // Object ids are 32 bits wide; the cast drops the upper half of a 64-bit lparam, so
      // OBJID_CLIENT (-4) matches whether or not it was sign-extended.
      if (static_cast<LONG>(lparam) == OBJID_CLIENT) {
        if (const LRESULT object = NamedObjectOf(control, wparam, *name)) return object;
      }
      break;
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(control, AnswerWithName, kSubclassId);
      delete name;
      break;
    default:
      break;
  }
  return ::DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

void GiveAccessibleName(HWND control, std::string_view name) {
  auto* wide = new std::wstring(WideOfUtf8(name));
  // On success the subclass owns the string until WM_NCDESTROY; on failure nothing else would free
  // it.
  if (!::SetWindowSubclass(control, AnswerWithName, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(wide))) {
    delete wide;
  }
}

}  // namespace platform::win32
