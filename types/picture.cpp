/*
 * Turns rows of palette characters into colours and fits an icon's picture into a square. IconAt
 * chooses picture, scale and margin, and the rendition's PixelAt maps a point back through them.
 */
#include "types/picture.h"

#include <algorithm>
#include <initializer_list>

namespace platform {

std::uint32_t Picture::PixelAt(int x, int y) const {
  const char key = rows[y][x];
  const auto entry = std::ranges::find(palette, key, &PaletteEntry::key);
  return entry == palette.end() ? kTransparent : entry->argb;
}

std::uint32_t IconRendition::PixelAt(int x, int y) const {
  const int picture_x = x - margin;
  const int picture_y = y - margin;
  // Tested before dividing, since -1 / 2 is 0 and would show the picture's edge.
  if (picture_x < 0 || picture_y < 0 || picture_x >= picture->width * scale ||
      picture_y >= picture->height * scale) {
    return kTransparent;
  }
  return picture->PixelAt(picture_x / scale, picture_y / scale);
}

IconRendition IconAt(const Icon& icon, int size) {
  IconRendition best;
  for (const Picture* picture : {&icon.size32, &icon.size16}) {
    const int scale = size / picture->width;
    // At 48, 16 x 3 beats 32 x 1; at 40 both give 32, and the first stays with margin 4.
    if (best.picture == nullptr || scale * picture->width > best.scale * best.picture->width) {
      best = {.picture = picture,
              .size = size,
              .scale = scale,
              .margin = (size - scale * picture->width) / 2};
    }
  }
  return best;
}

}  // namespace platform
