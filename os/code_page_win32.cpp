#include <windows.h>

#include "os/multibyte.h"

namespace platform {

// The system's ANSI code page. Code pages other than 932 are walked as UTF-8,
// the other rule the program knows.
CodePage AnsiCodePage() {
  return ::GetACP() == static_cast<UINT>(CodePage::kShiftJis) ? CodePage::kShiftJis
                                                              : CodePage::kUtf8;
}

}  // namespace platform
