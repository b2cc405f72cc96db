#include "links/outside_url.h"

#include <algorithm>
#include <array>
#include <optional>

#include "links/html_text.h"
#include "os/percent_escape.h"

namespace orlenta {
namespace {

constexpr std::array<std::string_view, 3> kScriptSchemes = {"javascript:", "vbscript:", "data:"};

bool StaysInAttribute(unsigned char byte) {
  return byte > 0x20 && byte != 0x7F && byte != '"' && byte != '<' && byte != '>' && byte != '`';
}

// References inside references, as deep as any real URL could nest them.
constexpr int kDecodingRounds = 8;

// What a browser may read, after as many decodings as the URL hides; nothing
// for a URL that is still hiding more after kDecodingRounds.
std::optional<std::string> FullyDecoded(std::string_view url) {
  std::string text(url);
  for (int round = 0; round < kDecodingRounds; ++round) {
    std::string decoded = html::DecodeCharacterReferences(text);
    if (decoded == text) return text;
    text = std::move(decoded);
  }
  return std::nullopt;
}

}  // namespace

std::string EscapeUrlForAttribute(std::string_view url) {
  return platform::PercentEscaped(url, StaysInAttribute);
}

bool IsScriptUrl(std::string_view url) {
  // Decoding changes nothing before the first "&": a colon ahead of it ends
  // the scheme as it is written, and the rest need not be read.
  const std::size_t colon = url.find(':');
  const std::string_view scheme =
      url.substr(0, colon == std::string_view::npos ? colon : colon + 1);
  std::optional<std::string> decoded =
      scheme.find('&') == std::string_view::npos ? std::string(scheme) : FullyDecoded(url);
  if (!decoded) return true;
  std::string& read = *decoded;
  // Browsers drop blanks and control characters before a URL and tabs and
  // line breaks inside it; dropping them everywhere judges every such URL.
  std::erase_if(read, [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
  return std::any_of(kScriptSchemes.begin(), kScriptSchemes.end(), [&](std::string_view scheme) {
    return html::StartsWithIgnoringAsciiCase(read, scheme);
  });
}

}  // namespace orlenta
