/*
 * Draws the hand cursor for links as 32 rows of 32 palette characters, from which a backend builds
 * its own image through PixelAt().
 */
#include "res/pictures.h"

namespace orlenta::res {
namespace {

using platform::kTransparent;
using platform::PaletteEntry;

// The rows may use only these keys: a mistyped character would not fail to compile but leave a
// transparent hole in the hand.
constexpr PaletteEntry kPalette[] = {
    {'.', kTransparent},
    {'K', 0xFF000000},  // outline
    {'W', 0xFFFFFFFF},  // hand
    {'G', 0xFF808080},  // cuff
};

// The index finger points up; its topmost pixel is the hot spot.
constexpr std::string_view kRows[] = {
    "................................", "................................",
    "................................", "................................",
    "...........KKK..................", "..........KWWWK.................",
    "..........KWWWK.................", "..........KWWWK.................",
    "..........KWWWK.................", "..........KWWWK.................",
    "..........KWWWKKKK..............", "..........KWWWKWWWKKKK..........",
    "..........KWWWKWWWKWWWKKK.......", "..........KWWWKWWWKWWWKWWK......",
    "......KKK.KWWWKWWWKWWWKWWK......", ".....KWWWKKWWWKWWWKWWWKWWK......",
    ".....KWWWWKWWWWWWWWWWWWWWK......", "......KWWWWWWWWWWWWWWWWWWK......",
    ".......KWWWWWWWWWWWWWWWWWK......", "........KWWWWWWWWWWWWWWWWK......",
    ".........KWWWWWWWWWWWWWWWK......", "..........KWWWWWWWWWWWWWWK......",
    "...........KWWWWWWWWWWWWK.......", "...........KWWWWWWWWWWWWK.......",
    "............KWWWWWWWWWWK........", "............KKKKKKKKKKKK........",
    "............KGGGGGGGGGGK........", "............KGGGGGGGGGGK........",
    "............KKKKKKKKKKKK........", "................................",
    "................................", "................................",
};

}  // namespace

// Counting from 0, row 4 has its three outline pixels at columns 11 to 13, so (12, 4) is the
// middle of the fingertip; if the drawing moves, the hot spot must move with it. Width and height
// must match kRows, since readers index the rows by them.
constexpr platform::Picture kCursor138{
    .width = 32, .height = 32, .hotspot_x = 12, .hotspot_y = 4, .rows = kRows, .palette = kPalette};

}  // namespace orlenta::res
