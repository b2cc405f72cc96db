#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orlenta::res {

// One colour of a picture: the character that stands for it in the rows and
// its value as 0xAARRGGBB. Alpha 0 is transparent.
struct PaletteEntry {
  char key = '\0';
  std::uint32_t argb = 0;
};

// A picture drawn as rows of palette characters, top row first, so that each
// toolkit can build its own image from it.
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

// Icon 128, the program's icon: a browser page with a list of links.
const Picture& Icon128Large();  // 32 x 32
const Picture& Icon128Small();  // 16 x 16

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

// The sizes icon 128 is made in, for the window and for the icon theme.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Icon 128 on a square of `size` pixels (at least 16): the picture that a whole
// factor makes largest there, the more detailed one on a tie.
IconRendition Icon128At(int size);

// Cursor 138, shown over the link labels: a pointing hand, hot spot at the
// tip of the index finger.
const Picture& Cursor138();  // 32 x 32

}  // namespace orlenta::res
