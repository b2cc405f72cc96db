#include "res/pictures.h"

namespace orlenta::res {
namespace {

using platform::kTransparent;
using platform::PaletteEntry;
using platform::Picture;

// A browser window: title bar, address bar and a page of links in the
// colours a page gives them.
constexpr PaletteEntry kPalette[] = {
    {'.', kTransparent}, {'K', 0xFF202020},  // outline
    {'D', 0xFF808080},                       // shadow, sunken edge
    {'L', 0xFF6A9AEE},                       // title bar highlight
    {'B', 0xFF1E56C0},                       // title bar
    {'G', 0xFFD4D0C8},                       // tool bar
    {'W', 0xFFFFFFFF},                       // page
    {'b', 0xFF0000FF},                       // link
    {'p', 0xFF8000A0},                       // visited link
    {'r', 0xFFE02020},                       // hovered link
    {'g', 0xFF10A040},                       // another link
};

constexpr std::string_view kLargeRows[] = {
    "................................", "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKK..", ".KLLLLLLLLLLLLLLLLLLLLLLLLLLLKD.",
    ".KBWWWBBBBBBBBBBBBBBBBBBWWBWWKD.", ".KBWWWBBBBBBBBBBBBBBBBBBWWBWWKD.",
    ".KBBBBBBBBBBBBBBBBBBBBBBBBBBBKD.", ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKD.",
    ".KGGDDDDDDDDDDDDDDDDDDDDDDDGGKD.", ".KGGDWWWWWWWWWWWWWWWWWWWWWWGGKD.",
    ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKD.", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKD.",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKD.", ".KWWbbWWbbbbbWbbbbbbbWbbbWWWWKD.",
    ".KWWbbWWbbbbbbbbbbbbbbbbbWWWWKD.", ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKD.",
    ".KWWppWWpppWppppppWppppWWWWWWKD.", ".KWWppWWppppppppppppppppWWWWWKD.",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKD.", ".KWWrrWWrrrrrrWrrrrWrrrrrrWWWKD.",
    ".KWWrrWWrrrrrrrrrrrrrrrrrrWWWKD.", ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKD.",
    ".KWWbbWWbbbbWbbbbbbbbWWWWWWWWKD.", ".KWWbbWWbbbbbbbbbbbbbWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKD.", ".KWWggWWgggggggWgggggWgggWWWWKD.",
    ".KWWggWWgggggggggggggggggWWWWKD.", ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKD.",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKD.", "..DDDDDDDDDDDDDDDDDDDDDDDDDDDDD.",
    "................................", "................................",
};

// Drawn for its size rather than scaled down: one line per link.
constexpr std::string_view kSmallRows[] = {
    "................", "KKKKKKKKKKKKKKK.", "KLLLLLLLLLLLLLKD", "KBBBBBBBBBWBWBKD",
    "KKKKKKKKKKKKKKKD", "KWWWWWWWWWWWWWKD", "KWbWbbbbbbbbWWKD", "KWWWWWWWWWWWWWKD",
    "KWpWpppppppWWWKD", "KWWWWWWWWWWWWWKD", "KWrWrrrrrrrrrWKD", "KWWWWWWWWWWWWWKD",
    "KWgWgggggggWWWKD", "KWWWWWWWWWWWWWKD", "KKKKKKKKKKKKKKKD", ".DDDDDDDDDDDDDDD",
};

constexpr Picture kLarge{.width = 32,
                         .height = 32,
                         .hotspot_x = 16,
                         .hotspot_y = 16,
                         .rows = kLargeRows,
                         .palette = kPalette};
constexpr Picture kSmall{.width = 16,
                         .height = 16,
                         .hotspot_x = 8,
                         .hotspot_y = 8,
                         .rows = kSmallRows,
                         .palette = kPalette};

// For the window and for the installed icon theme.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

constexpr platform::Icon kIcon128{kLarge, kSmall, kSizes};

}  // namespace orlenta::res
