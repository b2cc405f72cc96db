#pragma once

#include <string_view>

#include "fuzz_input.h"
#include "links/link.h"

// What every link from outside must be before it reaches a slot, whatever
// the input: a title that can be no markup and a URL that cannot leave the
// page's HREF="…" or the settings file's line. A broken one aborts the run.
namespace fuzz_support {

// No "<", ">" or quotation mark, and each "&" one of the references the
// escaping writes, so that the page shows the title's text and no other.
inline bool IsEscapedText(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '<' || c == '>' || c == '"') return false;
    if (c != '&') continue;
    const std::string_view rest = text.substr(at + 1);
    if (!rest.starts_with("amp;") && !rest.starts_with("lt;") && !rest.starts_with("gt;") &&
        !rest.starts_with("quot;")) {
      return false;
    }
  }
  return true;
}

inline bool StaysInItsAttribute(std::string_view url) {
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '<' || c == '>' || c == '`') return false;
  }
  return true;
}

inline void RequireSlotText(const orlenta::Link& link) {
  Require(IsEscapedText(link.title));
  Require(StaysInItsAttribute(link.url));
}

}  // namespace fuzz_support
