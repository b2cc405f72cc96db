// Any drag and any shortcut file: the link it gives is slot text. The input
// is the drag's formats, split at NUL NUL, in the order below; the whole
// input is also read as each kind of shortcut file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "links/dropped_data.h"
#include "links/shortcut_file.h"
#include "slot_text_properties.h"

namespace {

constexpr std::array<std::string_view, 3> kFormats = {orlenta::kUriListFormat,
                                                      orlenta::kMozUrlFormat, orlenta::kHtmlFormat};

platform::DropData FormatsOf(std::string_view input) {
  platform::DropData formats;
  for (const std::string_view mime_type : kFormats) {
    const std::size_t end = std::min(input.find(std::string_view("\0\0", 2)), input.size());
    formats.push_back({std::string(mime_type), std::string(input.substr(0, end))});
    input.remove_prefix(std::min(end + 2, input.size()));
  }
  return formats;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const orlenta::DroppedData dropped = orlenta::ReadDroppedData(FormatsOf(input));
  if (dropped.link) fuzz_support::RequireSlotText(*dropped.link);
  for (const char* path : {"/d/a.desktop", "/d/<b>&amp;\".url"}) {
    if (const auto link = orlenta::ReadShortcutFile(path, input)) {
      fuzz_support::RequireSlotText(*link);
    }
  }
  return 0;
}
