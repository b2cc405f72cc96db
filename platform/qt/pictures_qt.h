#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/picture.h"

namespace platform::qt {

QPixmap PixmapOf(const Picture& picture);
// Both sizes, for the caption and the task bar.
QIcon IconOf(const Icon& icon);
// The cursor with its hot spot.
QCursor CursorOf(const Picture& cursor);

}  // namespace platform::qt
