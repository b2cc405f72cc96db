/*
 * Escapes bytes for a URI, with the caller's predicate deciding which bytes pass;
 * IsUnreservedInUri can serve as that predicate.
 */
#include "os/percent_escape.h"

#include <algorithm>

namespace platform {

std::string PercentEscaped(std::string_view text, bool (*kept)(unsigned char byte)) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  const auto escapes = [kept](char c) { return !kept(static_cast<unsigned char>(c)); };
  // Most texts have nothing to escape, and are copied whole.
  const auto first = std::find_if(text.begin(), text.end(), escapes);
  std::string escaped(text.begin(), first);
  escaped.reserve(text.size());
  for (const char c : text.substr(static_cast<std::size_t>(first - text.begin()))) {
    // Unsigned, so that the shift below yields an index from 0 to 15: 0xE3 becomes "%E3".
    const auto byte = static_cast<unsigned char>(c);
    if (kept(byte)) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHexDigits[byte >> 4];
      escaped += kHexDigits[byte & 0x0F];
    }
  }
  return escaped;
}

// The percent sign is not kept, so text already escaped is escaped again: "%41" turns into
// "%2541".
bool IsUnreservedInUri(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace platform
