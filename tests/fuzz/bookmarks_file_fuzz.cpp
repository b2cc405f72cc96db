// Any file dropped as bookmarks: every link it gives is slot text, and none
// is a script URL.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "links/bookmarks_file.h"
#include "links/outside_url.h"
#include "slot_text_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto links = orlenta::ReadBookmarksFile(text)) {
    for (const orlenta::Link& link : *links) {
      fuzz_support::RequireSlotText(link);
      fuzz_support::Require(!orlenta::IsScriptUrl(link.url));
    }
  }
  return 0;
}
