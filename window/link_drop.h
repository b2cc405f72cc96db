#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "links/dropped_data.h"
#include "window/slot_filling.h"

namespace orlenta {

// Reads at most `limit` bytes from the start of a local file; throws
// CFileException when it cannot.
using FileReader = std::function<std::string(const std::string& path, std::size_t limit)>;

// The largest bookmarks file a drop reads. Browsers export some megabytes;
// reading takes memory a few times the file's size, so a larger file is
// refused before it is read whole.
inline constexpr std::size_t kBookmarksFileSizeLimit = std::size_t{256} * 1024 * 1024;

// Where on the link page a drop lands: on the edits of a slot (1 to 13), or
// beside them (kBesideTheSlots).
inline constexpr int kBesideTheSlots = 0;

// Whether the link page takes a drag there: a link or a file on a slot's
// edits, files anywhere.
bool TakesDrop(int slot, const DroppedData& dropped);

// The box a drop ends with.
struct DropReport {
  std::string text;
  bool is_warning = false;

  friend bool operator==(const DropReport&, const DropReport&) = default;
};

// What a drop does to the link page's slots. Bookmarks files anywhere fill
// the empty slots, and the report says how many did not fit; one larger than
// kBookmarksFileSizeLimit is refused with a warning and changes nothing, as
// is any other file
// beside the slots is refused with a warning and changes nothing. On a slot,
// a link, a shortcut file's link or a file's own URI goes into that slot;
// a script URL is refused with a warning and changes nothing.
std::optional<DropReport> ApplyDrop(int slot, const DroppedData& dropped,
                                    std::span<SlotTexts> slots, const FileReader& read_file);

}  // namespace orlenta
