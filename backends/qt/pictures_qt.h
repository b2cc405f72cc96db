#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "types/picture.h"

namespace platform::qt {

QPixmap PixmapOf(const Picture& picture);
// The icon on a square of `size` pixels, as the window and an installed icon
// theme both show it.
QImage IconImage(const Icon& icon, int size);
// The sizes the icon is made in, up to those of the caption, the task bar and
// switchers.
QIcon IconOf(const Icon& icon);
// The cursor with its hot spot.
QCursor CursorOf(const Picture& cursor);

}  // namespace platform::qt
