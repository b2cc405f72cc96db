/*
 * Fetches icons and cursors by resource number from the module that started the process, which
 * GetModuleHandleA returns for a null name.
 */
#include "backends/win32/win32_pictures.h"

namespace platform::win32 {

HICON LoadIconResource(const Icon& icon, int size) {
  return static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr),
                                         MAKEINTRESOURCEA(icon.resource_id), IMAGE_ICON, size, size,
                                         LR_SHARED));
}

HCURSOR LoadCursorResource(const Picture& cursor) {
  // Zero sizes with LR_DEFAULTSIZE select the system's cursor metrics, not the resource's own
  // size.
  return static_cast<HCURSOR>(::LoadImageA(::GetModuleHandleA(nullptr),
                                           MAKEINTRESOURCEA(cursor.resource_id), IMAGE_CURSOR, 0, 0,
                                           LR_DEFAULTSIZE | LR_SHARED));
}

}  // namespace platform::win32
