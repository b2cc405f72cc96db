/*
 * Copies an icon rendition or a picture into a Bitmap, row by row from the top, so that pixel (x,
 * y) lands at index y * width + x.
 */
#include "tools/bitmaps.h"

namespace tools {

Bitmap BitmapOf(const platform::IconRendition& rendition) {
  Bitmap bitmap{rendition.size, rendition.size, {}};
  for (int y = 0; y < rendition.size; ++y) {
    for (int x = 0; x < rendition.size; ++x) bitmap.argb.push_back(rendition.PixelAt(x, y));
  }
  return bitmap;
}

Bitmap BitmapOf(const platform::Picture& picture) {
  Bitmap bitmap{picture.width, picture.height, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) bitmap.argb.push_back(picture.PixelAt(x, y));
  }
  return bitmap;
}

}  // namespace tools
