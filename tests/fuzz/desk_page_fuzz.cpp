// A page of any links and icons from outside: its markup is the page's own,
// each slot stays inside its link, each link holds what its slot holds and
// opens where the option says, and an icon is only ever the slot's own
// picture or its site's favicon. The input is NUL-separated: the options
// (the first byte's low bits: style sheet, new tabs, favicons), then each
// slot's URL and title as found, which MakeLink turns into slot text, then
// each slot's icon.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "links/html_scanner.h"
#include "links/link.h"
#include "page/desk_page.h"
#include "settings/link_icons.h"
#include "temp_folder.h"

namespace {

using fuzz_support::Require;
using orlenta::html::Token;

orlenta::SettingsRecord PageRecord() {
  orlenta::SettingsRecord record;
  record.font_size = 5;
  record.hover_color = "FF0000";
  record.back_color = "FFFFFF";
  record.link_color = "0000FF";
  record.visited_color = "00FFFF";
  record.active_color = "000000";
  return record;
}

std::string PageOf(orlenta::SettingsRecord record, const orlenta::PageOptions& options) {
  const std::string& folder = fuzz_support::RunFolder();
  {
    CStdioFile page = orlenta::OpenDeskPage(folder);
    orlenta::WriteDeskPage(page, orlenta::GatherPageInputs(record, options, "ＭＳ 明朝"));
    page.Close();
  }
  std::ifstream file(orlenta::DeskPagePath(folder), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool IsImage(const Token& token) {
  return token.kind == Token::Kind::kStartTag && orlenta::html::NameIs(token.text, "img");
}

// The page's markup without its text and its icons: what a slot could change
// if it broke out.
std::string MarkupOf(std::string_view page) {
  orlenta::html::Scanner scanner(page);
  Token token;
  std::string markup;
  while (scanner.Next(token)) {
    if (token.kind == Token::Kind::kText || IsImage(token)) continue;
    markup.append(std::to_string(static_cast<int>(token.kind))).append(token.text).append("\n");
  }
  Require(!scanner.failed());
  return markup;
}

// The page of empty slots, whose markup every page with the same style sheet
// and target has.
const std::string& EmptyPageMarkup(const orlenta::PageOptions& options) {
  static std::string markups[4];
  std::string& markup = markups[(options.style_sheet ? 1 : 0) + (options.new_tab ? 2 : 0)];
  if (markup.empty()) {
    markup = MarkupOf(
        PageOf(PageRecord(), {.style_sheet = options.style_sheet, .new_tab = options.new_tab}));
  }
  return markup;
}

// An icon's source is the slot's own picture or an http or https site's
// favicon; anything else would be the page fetching what the slot chose.
bool IsIconSource(std::string_view source, std::string_view own_icon) {
  if (orlenta::IsLinkIcon(own_icon)) return source == own_icon;
  return (source.starts_with("http://") || source.starts_with("https://")) &&
         source.ends_with("/favicon.ico");
}

// Each link's HREF as written, its text and its icon's source, in page order;
// a link opens where the option says and holds at most one icon, before its
// text.
struct PageLink {
  std::string url;
  std::string title;
  std::string icon;
};

std::vector<PageLink> LinksOf(std::string_view page, const orlenta::PageOptions& options) {
  orlenta::html::Scanner scanner(page);
  Token token;
  std::vector<PageLink> links;
  bool in_link = false;
  while (scanner.Next(token)) {
    if (token.kind == Token::Kind::kStartTag && orlenta::html::NameIs(token.text, "a")) {
      Require(token.attributes.size() == 2 &&
              orlenta::html::NameIs(token.attributes[0].name, "href") &&
              orlenta::html::NameIs(token.attributes[1].name, "target") &&
              token.attributes[1].raw_value == (options.new_tab ? "_blank" : "_self"));
      links.push_back({std::string(token.attributes[0].raw_value), "", ""});
      in_link = true;
    } else if (IsImage(token)) {
      Require(options.favicons && in_link && links.back().title.empty() &&
              links.back().icon.empty() && token.attributes.size() == 5 &&
              orlenta::html::NameIs(token.attributes[0].name, "src") &&
              !token.attributes[0].raw_value.empty());
      links.back().icon = token.attributes[0].raw_value;
    } else if (token.kind == Token::Kind::kEndTag) {
      in_link = false;
    } else if (token.kind == Token::Kind::kText && in_link) {
      links.back().title.append(token.text);
    }
  }
  return links;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> fields =
      fuzz_support::FieldsAtNul({reinterpret_cast<const char*>(data), size});
  const int flags = fields[0].empty() ? 0 : static_cast<unsigned char>(fields[0][0]);
  orlenta::PageOptions options{
      .style_sheet = (flags & 1) != 0, .new_tab = (flags & 2) != 0, .favicons = (flags & 4) != 0};
  orlenta::SettingsRecord record = PageRecord();
  for (std::size_t slot = 0; slot < record.urls.size(); ++slot) {
    const std::size_t at = 1 + 2 * slot;
    const orlenta::Link link = orlenta::MakeLink(at < fields.size() ? fields[at] : "",
                                                 at + 1 < fields.size() ? fields[at + 1] : "");
    record.urls[slot] = link.url;
    record.names[slot] = link.title;
    const std::size_t icon_at = 1 + 2 * record.urls.size() + slot;
    if (icon_at < fields.size()) options.icons[slot] = fields[icon_at];
  }

  const std::string page = PageOf(record, options);
  Require(MarkupOf(page) == EmptyPageMarkup(options));
  const std::vector<PageLink> links = LinksOf(page, options);
  Require(links.size() == record.urls.size());
  for (std::size_t slot = 0; slot < links.size(); ++slot) {
    Require(links[slot].url == record.urls[slot]);
    // A slot without a name shows its URL.
    const std::string& name = record.names[slot].empty() ? record.urls[slot] : record.names[slot];
    Require(links[slot].title == name);
    Require(links[slot].icon.empty() || IsIconSource(links[slot].icon, options.icons[slot]));
  }
  return 0;
}
