#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace orlenta::res {
struct Picture;
}

namespace platform::qt {

QImage ImageOf(const orlenta::res::Picture& picture);
// The program's icon resource at the given size (32 or 16 pixels).
QPixmap IconPixmap(int icon_resource, int size);
// Both sizes, for the caption and the task bar.
QIcon WindowIcon(int icon_resource);
// A cursor resource with its hot spot.
QCursor CursorOf(int cursor_resource);

}  // namespace platform::qt
