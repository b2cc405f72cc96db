#pragma once

#include <string>

#include "tools/windows_picture_files.h"

namespace tools {

// The bitmap as a PNG file of 8-bit RGBA, as an icon holds its largest
// images. Compressed with runs only: each row as the difference to the row
// above or to the pixel before, whose repeated bytes deflate as runs.
std::string PngFile(const Bitmap& image);

}  // namespace tools
