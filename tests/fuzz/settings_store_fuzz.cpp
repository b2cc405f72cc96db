// Any settings file, and a save of any record into it: the save lands, a
// re-read gives what was saved, and what the save does not write reads as
// before. The input is the file, then NUL-separated the 13 URLs, the 13
// names, the five colours, the output folder, the font size, which save it
// is (the first byte: links, style or all; the second's three low bits: the
// style sheet, new tabs, favicons), then the 13 icons.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "os/profile.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

namespace {

using fuzz_support::Require;
using orlenta::SettingsRecord;

// A settings line holds no line end, so the save writes one as a blank, and a
// read stops where a system's buffer would.
std::string ReadBack(std::string_view value) {
  std::string read(value.substr(0, platform::kProfileStringLimit));
  std::ranges::replace_if(
      read, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return read;
}

class Fields {
 public:
  explicit Fields(std::vector<std::string_view> fields) : fields_(std::move(fields)) {}
  std::string_view Next() { return next_ < fields_.size() ? fields_[next_++] : ""; }

 private:
  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
};

SettingsRecord RecordOf(Fields& fields) {
  SettingsRecord record;
  for (std::string& url : record.urls) url = fields.Next();
  for (std::string& name : record.names) name = fields.Next();
  for (std::string* color : {&record.hover_color, &record.back_color, &record.link_color,
                             &record.visited_color, &record.active_color}) {
    *color = fields.Next();
  }
  record.save_folder = fields.Next();
  const std::string_view size = fields.Next();
  std::from_chars(size.data(), size.data() + size.size(), record.font_size);
  return record;
}

void RequireLinksRead(const SettingsRecord& read, const SettingsRecord& written) {
  for (std::size_t slot = 0; slot < written.urls.size(); ++slot) {
    Require(read.urls[slot] == ReadBack(written.urls[slot]));
    Require(read.names[slot] == ReadBack(written.names[slot]));
  }
}

void RequireStyleRead(const SettingsRecord& read, const SettingsRecord& written) {
  Require(read.hover_color == ReadBack(written.hover_color) &&
          read.back_color == ReadBack(written.back_color) &&
          read.link_color == ReadBack(written.link_color) &&
          read.visited_color == ReadBack(written.visited_color) &&
          read.active_color == ReadBack(written.active_color) &&
          read.save_folder == ReadBack(written.save_folder) && read.font_size == written.font_size);
}

void RequireLinksAsBefore(const SettingsRecord& read, const SettingsRecord& before) {
  Require(read.urls == before.urls && read.names == before.names);
}

void RequireStyleAsBefore(const SettingsRecord& read, const SettingsRecord& before) {
  SettingsRecord style = read;
  style.urls = before.urls;
  style.names = before.names;
  Require(style == before);
}

orlenta::PageState StateOf(std::string_view save, Fields& fields) {
  const int flags = save.size() > 1 ? static_cast<unsigned char>(save[1]) : 0;
  orlenta::PageState state{
      .style_sheet = (flags & 1) != 0, .new_tab = (flags & 2) != 0, .favicons = (flags & 4) != 0};
  for (std::string& icon : state.icons) icon = fields.Next();
  return state;
}

// A close keeps the state, and adds none of the keys the design's file never
// has while they have nothing to keep.
void RequireStateRead(const orlenta::StoredSettings& after, const orlenta::StoredSettings& before,
                      const orlenta::PageState& written) {
  Require(after.state.style_sheet == written.style_sheet &&
          after.state.new_tab == written.new_tab && after.state.favicons == written.favicons);
  Require(after.added_keys.new_tab == (written.new_tab || before.added_keys.new_tab));
  Require(after.added_keys.favicons == (written.favicons || before.added_keys.favicons));
  for (std::size_t slot = 0; slot < written.icons.size(); ++slot) {
    Require(after.state.icons[slot] == ReadBack(written.icons[slot]));
    Require(after.added_keys.icons[slot] == !written.icons[slot].empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fields fields(fuzz_support::FieldsAtNul({reinterpret_cast<const char*>(data), size}));
  const std::string path = fuzz_support::RunFolder() + "orlenta.ini";
  const std::string_view text = fields.Next();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
  const SettingsRecord written = RecordOf(fields);
  const std::string_view save = fields.Next();
  const orlenta::PageState state = StateOf(save, fields);

  const platform::ProfileFile profile(path);
  const orlenta::StoredSettings before = orlenta::ReadStoredSettings(profile, "/default/");
  const int group = save.empty() ? 0 : static_cast<unsigned char>(save[0]) % 3;
  const bool links = group != 1;
  const bool style = group != 0;
  Require(!(group == 0   ? orlenta::WriteLinkGroup(profile, written)
            : group == 1 ? orlenta::WriteStyleGroup(profile, written)
                         : orlenta::WriteAllGroups(profile, written, state, before.added_keys)));
  const orlenta::StoredSettings after = orlenta::ReadStoredSettings(profile, "/default/");
  links ? RequireLinksRead(after.record, written)
        : RequireLinksAsBefore(after.record, before.record);
  style ? RequireStyleRead(after.record, written)
        : RequireStyleAsBefore(after.record, before.record);
  links&& style ? RequireStateRead(after, before, state)
                : Require(after.state == before.state && after.added_keys == before.added_keys);
  Require(after.font_face == before.font_face);
  return 0;
}
