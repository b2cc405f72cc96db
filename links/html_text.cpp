/*
 * Turns HTML text into plain UTF-8 and back, and compares and tidies text by ASCII rules.
 * DecodeCharacterReferences copies up to each "&" and asks one of two readers about it; each
 * returns a character and a length, or nothing, and then the "&" stays as text. It makes a single
 * pass, so its output is not decoded again: "&amp;lt;" becomes "&lt;". The case and white space
 * helpers touch ASCII characters alone, so the bytes of longer UTF-8 characters pass unchanged.
 */
#include "links/html_text.h"

#include <algorithm>
#include <cstdint>

#include "links/html_entities.h"
#include "links/unicode.h"

namespace orlenta::html {
namespace {

bool IsAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Gives -1 for a character that is no digit in the base: "a" is 10 in base 16 and -1 in base 10.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The reference that starts with "&" at `pos`: the character it stands for
// and its length, or nothing when the "&" is plain text.
struct Reference {
  char32_t code_point;
  // Counted in bytes from the "&" through the ";" when there is one; the decoder skips this many.
  std::size_t length;
};

std::optional<Reference> NumericReferenceAt(std::string_view text, std::size_t pos) {
  // The caller has already seen "&#", so this is at most the text's size.
  std::size_t end = pos + 2;  // past "&#"
  int base = 10;
  if (end < text.size() && (text[end] == 'x' || text[end] == 'X')) {
    base = 16;
    ++end;
  }
  const std::size_t digits_start = end;
  // The largest value still multiplied is 0x10FFFF, and 0x10FFFF * 16 + 15 is 0x10FFFFF, which
  // fits in 32 bits. "&#x41;" goes from 4 to 4 * 16 + 1 = 65, the letter "A", with length 6.
  std::uint32_t value = 0;
  for (; end < text.size() && DigitValue(text[end], base) >= 0; ++end) {
    // Anything past Unicode stays past it, without overflowing.
    if (value <= 0x10FFFF) value = value * base + DigitValue(text[end], base);
  }
  // "&#;" and "&#x" have no digits and stay as text.
  if (end == digits_start) return std::nullopt;
  if (end < text.size() && text[end] == ';') ++end;
  // Surrogates such as 0xD800 pass this test; AppendUtf8 replaces them.
  const char32_t code_point = value == 0 || value > 0x10FFFF ? kReplacementCharacter : value;
  return Reference{code_point, end - pos};
}

std::optional<Reference> NamedReferenceAt(std::string_view text, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < text.size() && IsAsciiAlphanumeric(text[end])) ++end;
  if (end == pos + 1 || end == text.size() || text[end] != ';') return std::nullopt;
  const std::optional<char32_t> code_point =
      NamedCharacterReference(text.substr(pos + 1, end - pos - 1));
  if (!code_point) return std::nullopt;
  return Reference{*code_point, end + 1 - pos};
}

}  // namespace

std::string DecodeCharacterReferences(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t amp = text.find('&', pos);
    // Without another "&", amp is npos and the count is larger than what remains, so substr takes
    // the rest of the text.
    decoded.append(text.substr(pos, amp - pos));
    if (amp == std::string_view::npos) break;
    const bool numeric = amp + 1 < text.size() && text[amp + 1] == '#';
    const std::optional<Reference> reference =
        numeric ? NumericReferenceAt(text, amp) : NamedReferenceAt(text, amp);
    if (reference) {
      AppendUtf8(decoded, reference->code_point);
      pos = amp + reference->length;
    } else {
      decoded += '&';
      // Only the "&" is consumed, so a reference right behind it is still found: "&&amp;" becomes
      // "&&".
      pos = amp + 1;
    }
  }
  return decoded;
}

std::string EscapeText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Runs of plain text at a time: most titles hold no special character.
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t special = std::min(text.find_first_of("&<>\"", pos), text.size());
    escaped.append(text.substr(pos, special - pos));
    if (special == text.size()) break;
    switch (text[special]) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      // Only the quotation mark gets here, since the search above stops at these four characters
      // alone; a character added there needs its own case.
      default:
        escaped += "&quot;";
    }
    pos = special + 1;
  }
  return escaped;
}

bool IsAsciiWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string CollapseWhitespace(std::string_view text) {
  std::string collapsed;
  collapsed.reserve(text.size());
  bool blank_pending = false;
  for (const char c : text) {
    if (IsAsciiWhitespace(c)) {
      // A blank is only noted here and written before the next visible character, which drops
      // blanks at the end; the test for empty drops those at the start. "  a \n b " becomes "a b".
      blank_pending = !collapsed.empty();
      continue;
    }
    if (blank_pending) collapsed += ' ';
    blank_pending = false;
    collapsed += c;
  }
  return collapsed;
}

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower_case) {
  if (text.size() != lower_case.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only `text` is lowered, so a capital letter in `lower_case` would never match.
    if (LowerAscii(text[i]) != lower_case[i]) return false;
  }
  return true;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view lower_case) {
  return text.size() >= lower_case.size() &&
         EqualsIgnoringAsciiCase(text.substr(0, lower_case.size()), lower_case);
}

}  // namespace orlenta::html
