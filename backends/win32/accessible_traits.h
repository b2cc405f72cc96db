#pragma once

#include <windows.h>

#include <string>

#include "types/dialog_template.h"

namespace platform::win32 {

// What a screen reader is told of a control beyond the system's own
// accessible object for it.
struct AccessibleTraits {
  std::wstring name;  // empty: the system's
  AccessibleRole role = AccessibleRole::kOfKind;
  // The control whose text, as it is when asked, describes this one.
  HWND described_by = nullptr;
  // A tab control's tabs, whose texts are padded with blanks.
  bool trims_child_names = false;

  bool SaysMoreThanTheSystem() const {
    return !name.empty() || role != AccessibleRole::kOfKind || described_by != nullptr ||
           trims_child_names;
  }
};

}  // namespace platform::win32
