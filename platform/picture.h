#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// One colour of a picture: the character that stands for it in the rows and
// its value as 0xAARRGGBB. Alpha 0 is transparent.
struct PaletteEntry {
  char key = '\0';
  std::uint32_t argb = 0;
};

// A picture drawn as rows of palette characters, top row first, so that each
// backend can build its own image from it.
struct Picture {
  int width = 0;
  int height = 0;
  // The point that stands for the pointer's position; an icon dragged as a
  // cursor uses its centre.
  int hotspot_x = 0;
  int hotspot_y = 0;
  std::span<const std::string_view> rows;
  std::span<const PaletteEntry> palette;

  // The colour at (x, y) inside the picture; transparent for a character the
  // palette lacks.
  std::uint32_t PixelAt(int x, int y) const;
};

inline constexpr std::uint32_t kTransparent = 0x00000000;

// An icon in the two sizes the window system shows it: 32 pixels square in
// the window, 16 in the caption and the task bar, each drawn for its size.
struct Icon {
  const Picture& size32;
  const Picture& size16;
};

}  // namespace platform
