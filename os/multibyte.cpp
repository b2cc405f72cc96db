/*
 * Splits byte strings into characters under UTF-8 or Shift-JIS, and builds reversal, lower-casing
 * and path scanning on that split. CharacterLengthAt decides each boundary, and the walks start at
 * byte 0 and advance by the length it returns, because a Shift-JIS byte seen alone may be a lead,
 * a trail or ASCII. Lower-casing hands each character to AppendLowerUnit, which maps single bytes
 * as ASCII and the rest by their code page.
 */
#include "os/multibyte.h"

#include <cstdint>

namespace platform {
namespace {

bool IsShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The range overlaps ASCII letters and the backslash, so 0x5C may be half of a character: 0x83
// 0x5C is one pair.
bool IsShiftJisTrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// 0xC0 and 0xC1 could only start overlong forms and 0xF5 upward would pass U+10FFFF, so they count
// as 1, as do stray continuation bytes.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Shift-JIS double-byte capitals and their small forms. Cyrillic small letters
// skip 0x7F, which is no trail byte.
std::uint16_t LowerShiftJis(std::uint16_t c) {
  if (c >= 0x8260 && c <= 0x8279) return c + 0x21;  // Ａ-Ｚ
  if (c >= 0x839F && c <= 0x83B6) return c + 0x20;  // Α-Ω
  if (c >= 0x8440 && c <= 0x844E) return c + 0x30;  // А-Н
  if (c >= 0x844F && c <= 0x8460) return c + 0x31;  // О-Я
  return c;
}

char32_t LowerCodePoint(char32_t c) {
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;                 // Ａ-Ｚ
  if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;  // Α-Ω
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;                 // А-Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;                 // Ѐ-Џ
  return c;
}

// Needs a unit of two to four bytes that CharacterLengthAt accepted. Each continuation byte adds
// six bits: 0xD0 0xA0 gives 0x10 << 6 | 0x20 = 0x420.
char32_t DecodeUtf8(std::string_view unit) {
  const auto lead = static_cast<unsigned char>(unit[0]);
  char32_t c = unit.size() == 2 ? lead & 0x1F : unit.size() == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t i = 1; i < unit.size(); ++i) c = (c << 6) | (unit[i] & 0x3F);
  return c;
}

std::size_t ShortestUtf8Length(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Writes two or three bytes, so c must lie from 0x80 to 0xFFFF, as every letter LowerCodePoint
// maps does. The lead byte can change too: U+0420 (0xD0 0xA0) lowers to U+0440 (0xD1 0x80).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (c & 0x3F));
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

void AppendLowerUnit(std::string& out, std::string_view unit, CodePage code_page) {
  if (unit.size() == 1) {
    out += LowerAscii(unit[0]);
    return;
  }
  if (code_page == CodePage::kShiftJis) {
    const auto c = static_cast<std::uint16_t>((static_cast<unsigned char>(unit[0]) << 8) |
                                              static_cast<unsigned char>(unit[1]));
    const std::uint16_t lower = LowerShiftJis(c);
    out += static_cast<char>(lower >> 8);
    out += static_cast<char>(lower & 0xFF);
    return;
  }
  // Every mapped code point keeps its UTF-8 length (two or three bytes); an
  // overlong form is not that letter and stays as it is.
  const char32_t c = DecodeUtf8(unit);
  const char32_t lower = LowerCodePoint(c);
  // 0xE0 0x8E 0x91 decodes to 0x391 but takes three bytes where two suffice, so it is copied.
  if (lower == c || ShortestUtf8Length(c) != unit.size()) {
    out += unit;
  } else {
    AppendUtf8(out, lower);
  }
}

}  // namespace

std::size_t CharacterLengthAt(std::string_view text, std::size_t pos, CodePage code_page) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const std::size_t left = text.size() - pos;
  if (code_page == CodePage::kShiftJis) {
    const bool pair = IsShiftJisLeadByte(lead) && left >= 2 &&
                      IsShiftJisTrailByte(static_cast<unsigned char>(text[pos + 1]));
    return pair ? 2 : 1;
  }
  const std::size_t length = Utf8SequenceLength(lead);
  // Checked before the loop, which would otherwise read past the end of a cut-off text.
  if (length > left) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsUtf8Continuation(static_cast<unsigned char>(text[pos + i]))) return 1;
  }
  return length;
}

std::string ReverseCharacters(std::string_view text, CodePage code_page) {
  std::string reversed(text.size(), '\0');
  std::size_t end = text.size();
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharacterLengthAt(text, pos, code_page);
    // The lengths add up to the text's size, so end finishes at 0: for 0x61 0x82 0xA0 the first
    // byte lands at index 2 and the pair at 0.
    end -= length;
    reversed.replace(end, length, text.substr(pos, length));
    pos += length;
  }
  return reversed;
}

std::string LowerCharacters(std::string_view text, CodePage code_page) {
  std::string lowered;
  lowered.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharacterLengthAt(text, pos, code_page);
    AppendLowerUnit(lowered, text.substr(pos, length), code_page);
    pos += length;
  }
  return lowered;
}

bool EndsWithSingleByte(std::string_view text, char c, CodePage code_page) {
  std::size_t last = 0;
  std::size_t last_length = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += last_length) {
    last = pos;
    last_length = CharacterLengthAt(text, pos, code_page);
  }
  // An empty text leaves last_length 0, so the result is false and text[0] is not read.
  return last_length == 1 && text[last] == c;
}

std::size_t FileNameStart(std::string_view path, CodePage code_page) {
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < path.size();) {
    const std::size_t length = CharacterLengthAt(path, pos, code_page);
    // A path that ends in a separator gives its own size, an empty file name.
    if (length == 1 && (path[pos] == '\\' || path[pos] == '/')) start = pos + 1;
    pos += length;
  }
  return start;
}

}  // namespace platform
