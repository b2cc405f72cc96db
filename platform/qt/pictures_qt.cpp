#include "platform/qt/pictures_qt.h"

namespace platform::qt {
namespace {

QImage ImageOf(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.PixelAt(x, y));
  }
  return image;
}

}  // namespace

QPixmap PixmapOf(const Picture& picture) { return QPixmap::fromImage(ImageOf(picture)); }

QIcon IconOf(const Icon& icon) {
  QIcon both;
  both.addPixmap(PixmapOf(icon.size32));
  both.addPixmap(PixmapOf(icon.size16));
  return both;
}

QCursor CursorOf(const Picture& cursor) {
  return QCursor(PixmapOf(cursor), cursor.hotspot_x, cursor.hotspot_y);
}

}  // namespace platform::qt
