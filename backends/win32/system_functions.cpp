#include "backends/win32/system_functions.h"

#include <string>

#include "os/ui_text.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {

FARPROC SystemProcedure(const char* library, const char* name) {
  // Only the system folder is searched, so no DLL of that name elsewhere,
  // beside the program or in the current folder, is ever loaded instead.
  const HMODULE module = ::LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const FARPROC procedure = module != nullptr ? ::GetProcAddress(module, name) : nullptr;
  if (procedure == nullptr) {
    const std::string message = UiFormat("%1 に %2 がありません。", {library, name});
    ::FatalAppExitW(0, WideOfUtf8(message).c_str());
  }
  return procedure;
}

}  // namespace platform::win32
