#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace platform::qt {

// The program's icon resource on a square of `size` pixels, as the window and
// the installed icon theme both show it.
QImage IconImage(int icon_resource, int size);
QPixmap IconPixmap(int icon_resource, int size);
// The sizes the icon is made in, up to those of the caption, the task bar and
// switchers.
QIcon WindowIcon(int icon_resource);
// A cursor resource with its hot spot.
QCursor CursorOf(int cursor_resource);

}  // namespace platform::qt
