#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "links/link.h"

// The Netscape bookmark format, which browsers export as "bookmarks.html".
namespace orlenta {

// Enough of a file's start to tell a bookmarks file by its document type.
inline constexpr std::size_t kBookmarksFileHeadSize = 1024;

// Whether the text starts as a bookmarks file does: with its document type
// "<!DOCTYPE NETSCAPE-Bookmark-file-1>", after an optional byte-order mark
// and white space. The first kBookmarksFileHeadSize bytes are enough.
bool StartsAsBookmarksFile(std::string_view head);

// A file's bookmarks: the first ones as links for the slots, the rest only
// counted, since a file may hold far more than there are slots. The
// toolbar folder's come first: the first `toolbar` of the links.
struct Bookmarks {
  std::vector<Link> links;
  int toolbar = 0;
  int beyond = 0;

  friend bool operator==(const Bookmarks&, const Bookmarks&) = default;
};

// The bookmarks of the file: those of the toolbar folder (the folder whose
// heading has PERSONAL_TOOLBAR_FOLDER="true", with the folders inside it)
// first, then the others, each in the file's order, the first `keep` of
// each kept, leaving out those without an address, the "place:" entries and
// the script URLs, which are no pages. Folders are left out; their
// bookmarks are in the list. Each link keeps its ICON attribute as found.
// Nothing when the text is not a bookmarks file or its markup is cut off or
// malformed.
std::optional<Bookmarks> ReadBookmarksFile(
    std::string_view text, std::size_t keep = std::numeric_limits<std::size_t>::max());

}  // namespace orlenta
