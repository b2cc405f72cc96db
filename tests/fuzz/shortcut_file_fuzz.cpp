// Any shortcut file, read as a desktop entry and as an Internet shortcut:
// the link is slot text, and comes from the file's own group alone, whatever
// other groups stand around it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "links/shortcut_file.h"
#include "slot_text_properties.h"

namespace {

using fuzz_support::Require;

constexpr std::string_view kOtherGroup =
    "[Other]\nType=Link\nURL=https://other.example/\nName=Other\n"
    "[InternetShortcuts]\nURL=https://other.example/\n";

// A title from a file name is text too.
constexpr std::string_view kMarkupFileName = "/d/<b>&amp;\".url";
constexpr std::string_view kMarkupFileTitle = "&lt;b&gt;&amp;amp;&quot;";

void RequireSameLink(std::string_view path, std::string_view contents) {
  const std::optional<orlenta::Link> link = orlenta::ReadShortcutFile(path, contents);
  if (link) fuzz_support::RequireSlotText(*link);
  const std::string after = std::string(contents) + "\n" + std::string(kOtherGroup);
  Require(orlenta::ReadShortcutFile(path, after) == link);
  // A byte-order mark belongs at the start.
  if (!contents.starts_with("\xEF\xBB\xBF")) {
    const std::string before = std::string(kOtherGroup) + std::string(contents);
    Require(orlenta::ReadShortcutFile(path, before) == link);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  RequireSameLink("/d/a.desktop", contents);
  RequireSameLink(kMarkupFileName, contents);
  // The suffix is matched without regard to case; a desktop entry's title is its name.
  Require(orlenta::ReadShortcutFile("/d/a.DESKTOP", contents) ==
          orlenta::ReadShortcutFile("/d/b.desktop", contents));
  if (const auto link = orlenta::ReadShortcutFile(kMarkupFileName, contents)) {
    Require(link->title == kMarkupFileTitle);
  }
  Require(!orlenta::ReadShortcutFile("/d/a.txt", contents));
  return 0;
}
