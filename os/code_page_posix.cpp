/*
 * Fixes the code page at UTF-8, without consulting the locale.
 */
#include "os/multibyte.h"

namespace platform {

CodePage AnsiCodePage() { return CodePage::kUtf8; }

}  // namespace platform
