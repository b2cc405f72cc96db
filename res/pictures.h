#pragma once

#include "types/picture.h"

namespace orlenta::res {

// Icon 128, the program's icon: a browser page with a list of links.
extern const platform::Icon kIcon128;

// Cursor 138, shown over the link labels: a pointing hand, 32 x 32, hot spot
// at the tip of the index finger.
extern const platform::Picture kCursor138;

}  // namespace orlenta::res
