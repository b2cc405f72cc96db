#include "backends/qt/pictures_qt.h"

namespace platform::qt {
namespace {

// A drawing is anything with the colour of each point as PixelAt(x, y).
template <class Drawing>
QImage ImageOf(int width, int height, const Drawing& drawing) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, drawing.PixelAt(x, y));
  }
  return image;
}

}  // namespace

QPixmap PixmapOf(const Picture& picture) {
  return QPixmap::fromImage(ImageOf(picture.width, picture.height, picture));
}

QImage IconImage(const Icon& icon, int size) { return ImageOf(size, size, IconAt(icon, size)); }

QIcon IconOf(const Icon& icon) {
  // Caption, task bar and switchers take at most this size; a launcher draws
  // the larger ones from the installed theme. Each costs start-up time.
  constexpr int kLargestWindowIcon = 64;
  QIcon both;
  for (const int size : icon.sizes) {
    if (size <= kLargestWindowIcon) both.addPixmap(QPixmap::fromImage(IconImage(icon, size)));
  }
  return both;
}

QCursor CursorOf(const Picture& cursor) {
  return QCursor(PixmapOf(cursor), cursor.hotspot_x, cursor.hotspot_y);
}

}  // namespace platform::qt
