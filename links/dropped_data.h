#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "links/link.h"
#include "types/drop_data.h"

// What a drag source offers when a link or a file is dropped, in the formats
// of the X desktop: browsers send "text/x-moz-url" and "text/html" beside
// "text/uri-list"; file managers send "text/uri-list".
namespace orlenta {

inline constexpr std::string_view kUriListFormat = "text/uri-list";
inline constexpr std::string_view kMozUrlFormat = "text/x-moz-url";
inline constexpr std::string_view kHtmlFormat = "text/html";

// What a drop holds.
struct DroppedData {
  // The local files it names, in its order.
  std::vector<std::string> files;
  // Its first link, with a title when the drag carries one; for a file, the
  // file's URI without a title. Only a drag that offers a URL brings one: a
  // dragged selection of a page is text, whatever links it holds.
  std::optional<Link> link;
};

DroppedData ReadDroppedData(const platform::DropData& formats);

// The URIs of "text/uri-list", one a line, without its comment lines.
std::vector<std::string> UrisFromUriList(std::string_view data);

// Text that a browser may send as UTF-16 in its own byte order, with or
// without a byte-order mark, or as UTF-8; as UTF-8, without the NUL
// characters that may end it.
std::string DecodeDroppedText(std::string_view data);

// The first link of "text/x-moz-url": URLs and titles on alternate lines.
std::optional<Link> LinkFromMozUrl(std::string_view data);

// The first link with an address in an HTML fragment, with its text as the
// title.
std::optional<Link> LinkFromHtmlFragment(std::string_view data);

// The path of a "file:" URI that names a file on this machine, its
// percent-escapes decoded, as this system writes it, in UTF-8; nothing for
// another host or another scheme.
std::optional<std::string> LocalPathOfFileUri(std::string_view uri);

}  // namespace orlenta
