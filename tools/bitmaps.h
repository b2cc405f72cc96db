#pragma once

#include "tools/windows_picture_files.h"
#include "types/picture.h"

// The program's pictures as the pixels the files are written from.
namespace tools {

Bitmap BitmapOf(const platform::IconRendition& rendition);
Bitmap BitmapOf(const platform::Picture& picture);

}  // namespace tools
