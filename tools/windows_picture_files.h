#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Icon and cursor files as Windows reads them, for the resource compiler.
namespace tools {

// A picture as pixels: 0xAARRGGBB, top row first; alpha 0 is transparent.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// The size of icon image that goes in as a PNG file, as Windows wants it.
inline constexpr int kPngIconSize = 256;

// An .ico file holding each bitmap as one image of 32 bits per pixel with its
// transparency mask, a kPngIconSize one as a PNG file. Sizes from 1 to 256.
std::string IconFile(std::span<const Bitmap> images);

// A .cur file holding the bitmap with its hot spot.
std::string CursorFile(const Bitmap& image, int hotspot_x, int hotspot_y);

}  // namespace tools
