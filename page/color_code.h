#pragma once

#include <string>

#include "types/color.h"

namespace orlenta {

// Six upper-case hex digits, red, green, blue; bits 24 to 31 take no part.
std::string ColorToCode(COLORREF color);

}  // namespace orlenta
