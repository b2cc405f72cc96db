// Any file dropped as bookmarks: every link it gives is slot text, and none
// is a script URL; a read that keeps only some gives the first of them and
// counts the rest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "links/bookmarks_file.h"
#include "links/outside_url.h"
#include "slot_text_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto all = orlenta::ReadBookmarksFile(text);
  if (!all) return 0;
  for (const orlenta::Link& link : all->links) {
    fuzz_support::RequireSlotText(link);
    fuzz_support::Require(!orlenta::IsScriptUrl(link.url));
  }
  const std::size_t keep = size % 16;
  const auto some = orlenta::ReadBookmarksFile(text, keep);
  fuzz_support::Require(some.has_value());
  const std::size_t kept = std::min(keep, all->links.size());
  fuzz_support::Require(some->links.size() == kept &&
                        std::equal(some->links.begin(), some->links.end(), all->links.begin()));
  fuzz_support::Require(some->beyond == static_cast<int>(all->links.size() - kept));
  return 0;
}
