#pragma once

// The common dialogs, the shell and the accessibility library, loaded from
// the system folder when a picker, the browser, the shell or a screen reader
// is first used: linked in, they would cost every start-up the memory that
// few runs need.
#include <windows.h>

namespace platform::win32 {

// The named function of a DLL in the system folder, which stays loaded. A
// function the system lacks ends the program with a box that names it.
FARPROC SystemProcedure(const char* library, const char* name);

template <typename Function>
Function* SystemFunction(const char* library, const char* name) {
  // Through void*: a FARPROC is a function pointer of another type.
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(SystemProcedure(library, name)));
}

}  // namespace platform::win32
