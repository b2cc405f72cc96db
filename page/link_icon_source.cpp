/*
 * Picks the address of a link's icon image: the slot's own icon first, otherwise one built from
 * the link's site. SiteOrigin cuts the link down to its scheme and authority, and whichever source
 * wins is escaped as the last step. An empty result means no icon.
 */
#include "page/link_icon_source.h"

#include <algorithm>
#include <optional>

#include "settings/link_icons.h"

namespace orlenta {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Only the text is lowered, so the prefix must already be lower-case.
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view lower_prefix) {
  return text.size() >= lower_prefix.size() &&
         std::ranges::equal(text.substr(0, lower_prefix.size()), lower_prefix,
                            [](char a, char b) { return AsciiLower(a) == b; });
}

// A typed URL is the user's HTML, so its host may hold anything.
std::string EscapeForAttribute(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// "scheme://host:port" of an http or https URL, without any user name or
// password before its host.
std::optional<std::string> SiteOrigin(std::string_view url) {
  // The "://" in the prefix keeps "http" from matching an https link.
  for (const std::string_view scheme : {"http", "https"}) {
    const std::string prefix = std::string(scheme) + "://";
    if (!StartsWithIgnoringAsciiCase(url, prefix)) continue;
    std::string_view authority = url.substr(prefix.size());
    // Cut first, so that an @ in a path or query is not taken for the end of a user name.
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.empty() || authority.find_first_of(" \t\r\n") != std::string_view::npos) {
      return std::nullopt;
    }
    return prefix + std::string(authority);
  }
  return std::nullopt;
}

}  // namespace

std::string LinkIconSource(std::string_view url, std::string_view own_icon) {
  if (IsLinkIcon(own_icon)) return EscapeForAttribute(own_icon);
  const std::optional<std::string> origin = SiteOrigin(url);
  return origin ? EscapeForAttribute(*origin + "/favicon.ico") : std::string();
}

}  // namespace orlenta
