#include "window/link_drop.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "links/bookmarks_file.h"
#include "links/outside_url.h"
#include "links/shortcut_file.h"
#include "os/file_exception.h"
#include "os/ui_text.h"

namespace orlenta {
namespace {

// Shortcut files are a few lines; anything beyond this is no shortcut.
constexpr std::size_t kShortcutFileLimit = 64 * 1024;

// The path comes in UTF-8, as the message is.
DropReport NotBookmarks(std::string_view path) {
  return {platform::UiFormat("%1 はブックマークのファイルとして読めませんでした。\n"
                             "ブラウザから書き出したブックマークのファイルをドロップしてください。",
                             {path}),
          true};
}

DropReport TooLarge(std::string_view path) {
  return {
      platform::UiFormat(
          "%1 は大きすぎるため読み込みませんでした。\nブックマークのファイルは %2 MB までです。",
          {path, std::to_string(kBookmarksFileSizeLimit / (1024 * 1024))}),
      true};
}

DropReport ScriptRefused() {
  return {std::string(platform::UiText(
              "スクリプトを実行するリンク（javascript:、vbscript:、data:）は設定できません。")),
          true};
}

// Only as many links are kept as there are empty slots; the rest are counted.
std::optional<DropReport> ImportBookmarks(const std::vector<std::string>& files,
                                          std::span<SlotTexts> slots, const FileReader& read_file) {
  const std::size_t room = EmptySlotCount(slots);
  std::vector<Link> links;
  int beyond = 0;
  for (const std::string& path : files) {
    // By its start first, so that no other file is read whole.
    if (!StartsAsBookmarksFile(read_file(path, kBookmarksFileHeadSize))) return NotBookmarks(path);
    // One byte beyond the limit tells a file that is too large.
    const std::string text = read_file(path, kBookmarksFileSizeLimit + 1);
    if (text.size() > kBookmarksFileSizeLimit) return TooLarge(path);
    std::optional<Bookmarks> bookmarks =
        ReadBookmarksFile(text, room - std::min(room, links.size()));
    if (!bookmarks) return NotBookmarks(path);
    std::ranges::move(bookmarks->links, std::back_inserter(links));
    beyond += bookmarks->beyond;
  }
  FillCount count = FillEmptySlots(slots, links);
  count.left_out += beyond;
  return DropReport{FillReport(count)};
}

// A file dropped on a slot that cannot be read, a folder say, is no
// bookmarks file but a file to link to.
bool IsReadableBookmarksFile(const std::string& path, const FileReader& read_file) {
  try {
    return StartsAsBookmarksFile(read_file(path, kBookmarksFileHeadSize));
  } catch (const CFileException&) {
    return false;
  }
}

// The link a file dropped on a slot stands for: a shortcut's, or its own URI.
std::optional<Link> FileLink(const std::string& path, const DroppedData& dropped,
                             const FileReader& read_file) {
  if (IsShortcutFileName(path)) {
    if (std::optional<Link> link = ReadShortcutFile(path, read_file(path, kShortcutFileLimit))) {
      return link;
    }
  }
  return dropped.link;
}

}  // namespace

bool TakesDrop(int slot, const DroppedData& dropped) {
  return !dropped.files.empty() || (slot != kBesideTheSlots && dropped.link.has_value());
}

std::optional<DropReport> ApplyDrop(int slot, const DroppedData& dropped,
                                    std::span<SlotTexts> slots, const FileReader& read_file) {
  std::optional<Link> link = dropped.link;
  if (!dropped.files.empty()) {
    const std::string& first = dropped.files.front();
    // Beside the slots a file that cannot be read is reported as that.
    const bool bookmarks = slot == kBesideTheSlots
                               ? StartsAsBookmarksFile(read_file(first, kBookmarksFileHeadSize))
                               : IsReadableBookmarksFile(first, read_file);
    if (bookmarks) return ImportBookmarks(dropped.files, slots, read_file);
    if (slot == kBesideTheSlots) return NotBookmarks(first);
    link = FileLink(first, dropped, read_file);
  }
  if (slot == kBesideTheSlots || !link) return std::nullopt;
  if (IsScriptUrl(link->url)) return ScriptRefused();
  PutLinkInSlot(slots[slot - 1], *link);
  return std::nullopt;
}

}  // namespace orlenta
