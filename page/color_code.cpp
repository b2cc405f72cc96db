#include "page/color_code.h"

#include <algorithm>

namespace orlenta {

std::string ColorToCode(COLORREF color) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // Six digits, lowest nibble first, each put in front: the low 24 bits as
  // BBGGRR. The top byte is never reached.
  std::string code;
  for (int digit = 0; digit < 6; ++digit) {
    code.insert(code.begin(), kDigits[color % 16]);
    color >>= 4;
  }
  // BBGGRR -> GGRRBB -> RRGGBB.
  std::rotate(code.begin(), code.begin() + 2, code.end());
  std::rotate(code.begin(), code.begin() + 2, code.begin() + 4);
  return code;
}

}  // namespace orlenta
