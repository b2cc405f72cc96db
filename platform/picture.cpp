/*
 * Finds a pixel's colour by searching the palette for its character; x and y must lie inside the
 * rows, as nothing checks them.
 */
#include "platform/picture.h"

#include <algorithm>

namespace platform {

std::uint32_t Picture::PixelAt(int x, int y) const {
  const char key = rows[y][x];
  const auto entry = std::ranges::find(palette, key, &PaletteEntry::key);
  return entry == palette.end() ? kTransparent : entry->argb;
}

}  // namespace platform
