/*
 * Looks up a pixel's colour by its character in the rows; a character missing from the palette is
 * transparent.
 */
#include "res/pictures.h"

#include <algorithm>

namespace orlenta::res {

std::uint32_t Picture::PixelAt(int x, int y) const {
  const char key = rows[y][x];
  const auto entry = std::ranges::find(palette, key, &PaletteEntry::key);
  return entry == palette.end() ? kTransparent : entry->argb;
}

}  // namespace orlenta::res
