#pragma once

#include "types/window_types.h"

namespace orlenta {

// What the window keeps of one link label between drawings.
struct LinkLabel {
  CRect text;   // the text's box in the label's own coordinates
  CRect label;  // the label in the window's client coordinates
  CRect hot;    // the text's box in the window's client coordinates
  // Set when the label was last repainted because the pointer was outside
  // both hot rectangles; cleared when it was repainted for entering its own.
  bool at_rest = false;
};

enum class LabelRepaint { kNone, kHomePage, kMail };

// Which label, if any, a pointer movement to `point` repaints; at most one a
// movement. Updates the rest flags.
LabelRepaint RepaintOnPointerMove(CPoint point, LinkLabel& home_page, LinkLabel& mail);

}  // namespace orlenta
