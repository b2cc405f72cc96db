#include "backends/win32/accessible_control.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <utility>

#include "backends/win32/control_accessible.h"
#include "backends/win32/system_functions.h"

namespace platform::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// Shared with every object handed out, so that an object kept after the
// control has gone still has them.
using SharedTraits = std::shared_ptr<const AccessibleTraits>;

// The control's accessible object with its traits; nothing when the system
// has none to give.
LRESULT ObjectOf(HWND control, WPARAM wparam, const SharedTraits& traits) {
  static auto* const create = SystemFunction<decltype(::CreateStdAccessibleObject)>(
      "oleacc.dll", "CreateStdAccessibleObject");
  static auto* const result_of =
      SystemFunction<decltype(::LresultFromObject)>("oleacc.dll", "LresultFromObject");
  IAccessible* system_object = nullptr;
  if (FAILED(create(control, OBJID_CLIENT, __uuidof(IAccessible),
                    reinterpret_cast<void**>(&system_object)))) {
    return 0;
  }
  auto* object = new ControlAccessible(system_object, control, traits);
  system_object->Release();
  // The result holds a reference of its own.
  const LRESULT result = result_of(__uuidof(IAccessible), wparam, object);
  object->Release();
  return result;
}

LRESULT CALLBACK AnswerWithTraits(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                  UINT_PTR /*id*/, DWORD_PTR data) {
  auto* traits = reinterpret_cast<SharedTraits*>(data);
  switch (message) {
    case WM_GETOBJECT:
      if (static_cast<LONG>(lparam) == OBJID_CLIENT) {
        if (const LRESULT object = ObjectOf(control, wparam, *traits)) return object;
      }
      break;
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(control, AnswerWithTraits, kSubclassId);
      delete traits;
      break;
    default:
      break;
  }
  return ::DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

void GiveAccessibleTraits(HWND control, std::shared_ptr<const AccessibleTraits> traits) {
  auto* shared = new SharedTraits(std::move(traits));
  if (!::SetWindowSubclass(control, AnswerWithTraits, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(shared))) {
    delete shared;
  }
}

}  // namespace platform::win32
