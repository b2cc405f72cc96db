/*
 * Builds a Link from a raw URL and title, cleaning each first and escaping it last, so that
 * characters to be dropped are not escaped into the result.
 */
#include "links/link.h"

#include <algorithm>

#include "links/html_text.h"
#include "links/outside_url.h"

namespace orlenta {
namespace {

// The cast matters where char is signed: bytes of UTF-8 from 0x80 up would be negative and count
// as control characters.
bool IsControlOrSpace(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

Link MakeLink(std::string_view url, std::string_view title) {
  std::string cleaned(url);
  std::erase_if(cleaned, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  const auto first = std::find_if_not(cleaned.begin(), cleaned.end(), IsControlOrSpace);
  // base() is one past the last character to keep. For a URL of blanks alone it is begin() while
  // `first` is end(), so the test below gives an empty URL.
  const auto last = std::find_if_not(cleaned.rbegin(), cleaned.rend(), IsControlOrSpace).base();
  // Control characters other than white space have no place in a name either.
  std::string printable(title);
  // White space stays for CollapseWhitespace to turn into a space; erased here, a line break would
  // join two words.
  std::erase_if(printable, [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && !html::IsAsciiWhitespace(c);
  });
  return {EscapeUrlForAttribute(first < last ? std::string_view(first, last) : ""),
          html::EscapeText(html::CollapseWhitespace(printable))};
}

}  // namespace orlenta
