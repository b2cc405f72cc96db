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
  // Its number among the executable's resources, where the system keeps
  // pictures there (Windows); 0 for none.
  int resource_id = 0;

  // The colour at (x, y) inside the picture; transparent for a character the
  // palette lacks.
  std::uint32_t PixelAt(int x, int y) const;
};

inline constexpr std::uint32_t kTransparent = 0x00000000;

// An icon: a picture drawn for 32 pixels, shown in the window, one drawn for
// 16, and the squares it is made in for the window and an icon theme, each at
// least 16 pixels.
struct Icon {
  const Picture& size32;
  const Picture& size16;
  std::span<const int> sizes;
  // Its number among the executable's resources, where the system keeps
  // icons there (Windows), made in the sizes above; 0 for none.
  int resource_id = 0;
};

// A picture enlarged by a whole factor, so that its pixels stay sharp, and
// centred on a transparent square.
struct IconRendition {
  const Picture* picture = nullptr;
  int size = 0;
  int scale = 1;
  int margin = 0;

  // The colour at (x, y) of the square; transparent in the margin.
  std::uint32_t PixelAt(int x, int y) const;
};

// The icon on a square of `size` pixels (at least 16): the picture that a
// whole factor makes largest there, the more detailed one on a tie.
IconRendition IconAt(const Icon& icon, int size);

}  // namespace platform
