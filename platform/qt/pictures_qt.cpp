#include "platform/qt/pictures_qt.h"

#include "res/pictures.h"
#include "res/resource_ids.h"

namespace platform::qt {
namespace {

const orlenta::res::Picture& IconPicture(int size) {
  return size <= 16 ? orlenta::res::Icon128Small() : orlenta::res::Icon128Large();
}

}  // namespace

QImage ImageOf(const orlenta::res::Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.PixelAt(x, y));
  }
  return image;
}

QPixmap IconPixmap(int icon_resource, int size) {
  if (icon_resource != orlenta::res::IDI_ORLENTA) return {};
  return QPixmap::fromImage(ImageOf(IconPicture(size)));
}

QCursor CursorOf(int cursor_resource) {
  if (cursor_resource != orlenta::res::IDCUR_LINK_HAND) return QCursor();
  const orlenta::res::Picture& hand = orlenta::res::Cursor138();
  return QCursor(QPixmap::fromImage(ImageOf(hand)), hand.hotspot_x, hand.hotspot_y);
}

QIcon WindowIcon(int icon_resource) {
  QIcon icon;
  icon.addPixmap(IconPixmap(icon_resource, 32));
  icon.addPixmap(IconPixmap(icon_resource, 16));
  return icon;
}

}  // namespace platform::qt
