/*
 * Writes code points as UTF-8 and converts UTF-16 bytes through the same routine. Utf16ToUtf8
 * joins surrogate pairs itself and passes a lone surrogate on to AppendUtf8, whose first test
 * replaces it. A byte-order mark gets no special treatment and comes out as a character, so a
 * caller that does not want it must remove it first.
 */
#include "links/unicode.h"

#include <cstdint>

namespace orlenta {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Reads two bytes, so pos + 1 must lie inside `bytes`; both calls below test that first.
char32_t UnitAt(std::string_view bytes, std::size_t pos, ByteOrder order) {
  const auto first = static_cast<std::uint8_t>(bytes[pos]);
  const auto second = static_cast<std::uint8_t>(bytes[pos + 1]);
  return order == ByteOrder::kLittleEndian ? char32_t{first} | char32_t{second} << 8
                                           : char32_t{first} << 8 | char32_t{second};
}

}  // namespace

void AppendUtf8(std::string& text, char32_t code_point) {
  if (code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    code_point = kReplacementCharacter;
  }
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    // The lead byte takes the bits above the low six: U+00E9 becomes 0xC3 0xA9.
    text += static_cast<char>(0xC0 | code_point >> 6);
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    text += static_cast<char>(0xE0 | code_point >> 12);
    text += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | code_point >> 18);
    text += static_cast<char>(0x80 | (code_point >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::string Utf16ToUtf8(std::string_view bytes, ByteOrder order) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t pos = 0;
  // Written as pos + 1 < size because size - 1 would wrap around for empty input.
  for (; pos + 1 < bytes.size(); pos += 2) {
    const char32_t unit = UnitAt(bytes, pos, order);
    if (IsHighSurrogate(unit) && pos + 3 < bytes.size()) {
      const char32_t next = UnitAt(bytes, pos + 2, order);
      if (IsLowSurrogate(next)) {
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        // Together with the loop's own step this skips both units. When the second is no low
        // surrogate, it is read again on its own.
        pos += 2;
        continue;
      }
    }
    // A lone surrogate is turned into the replacement character here.
    AppendUtf8(text, unit);
  }
  // Only a single odd byte can be left here.
  if (pos < bytes.size()) AppendUtf8(text, kReplacementCharacter);
  return text;
}

}  // namespace orlenta
