/*
 * Decides whether a text has the form of a base64 "data:" URI of a listed bitmap type. IsLinkIcon
 * cuts the text after the fixed scheme and at the first comma, then has the helpers compare the
 * pieces; the image itself is not decoded.
 */
#include "settings/link_icons.h"

#include <algorithm>

#include "os/profile.h"

namespace orlenta {
namespace {

// Bitmap types only: an SVG image is markup that may hold script.
constexpr std::string_view kImageTypes[] = {
    "png", "gif", "jpeg", "x-icon", "vnd.microsoft.icon", "webp", "bmp",
};

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // Only A to Z are folded, so the result does not depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

bool IsBase64Digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

bool IsBase64(std::string_view data) {
  // When the data is all "=" or empty, the search gives npos, and adding 1 wraps it to 0 digits.
  const std::size_t digits = data.find_last_not_of('=') + 1;
  return !data.empty() && data.size() - digits <= 2 &&
         std::all_of(data.begin(), data.begin() + digits, IsBase64Digit);
}

}  // namespace

bool IsLinkIcon(std::string_view uri) {
  constexpr std::string_view kScheme = "data:image/";
  constexpr std::string_view kEncoding = ";base64";
  if (uri.size() > platform::kProfileStringLimit || uri.size() < kScheme.size() ||
      !EqualsIgnoringAsciiCase(uri.substr(0, kScheme.size()), kScheme)) {
    return false;
  }
  const std::string_view rest = uri.substr(kScheme.size());
  const std::size_t comma = rest.find(',');
  // The length test keeps the subtraction below from wrapping round.
  if (comma == std::string_view::npos || comma < kEncoding.size()) return false;
  // For "data:image/png;base64,AAAA" the comma is at 10 in rest, so media is the first 10 - 7 = 3
  // characters, "png".
  const std::string_view media = rest.substr(0, comma - kEncoding.size());
  return EqualsIgnoringAsciiCase(rest.substr(media.size(), kEncoding.size()), kEncoding) &&
         std::ranges::any_of(
             kImageTypes,
             [media](std::string_view type) { return EqualsIgnoringAsciiCase(media, type); }) &&
         IsBase64(rest.substr(comma + 1));
}

}  // namespace orlenta
