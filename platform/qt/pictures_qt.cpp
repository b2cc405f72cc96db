#include "platform/qt/pictures_qt.h"

#include "res/pictures.h"
#include "res/resource_ids.h"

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

QImage IconImage(int icon_resource, int size) {
  if (icon_resource != orlenta::res::IDI_ORLENTA) return {};
  return ImageOf(size, size, orlenta::res::Icon128At(size));
}

QPixmap IconPixmap(int icon_resource, int size) {
  return QPixmap::fromImage(IconImage(icon_resource, size));
}

QCursor CursorOf(int cursor_resource) {
  if (cursor_resource != orlenta::res::IDCUR_LINK_HAND) return QCursor();
  const orlenta::res::Picture& hand = orlenta::res::Cursor138();
  return QCursor(QPixmap::fromImage(ImageOf(hand.width, hand.height, hand)), hand.hotspot_x,
                 hand.hotspot_y);
}

QIcon WindowIcon(int icon_resource) {
  // Caption, task bar and switchers take at most this size; a launcher draws
  // the larger ones from the installed theme. Each costs start-up time.
  constexpr int kLargestWindowIcon = 64;
  QIcon icon;
  for (const int size : orlenta::res::kIconSizes) {
    if (size <= kLargestWindowIcon) icon.addPixmap(IconPixmap(icon_resource, size));
  }
  return icon;
}

}  // namespace platform::qt
