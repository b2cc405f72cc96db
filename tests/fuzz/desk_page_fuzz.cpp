// A page of any links from outside: its markup is the page's own, each slot
// stays inside its link, and each link holds what its slot holds. The input
// is NUL-separated: the style sheet (odd first byte: on), then each slot's
// URL and title as found, which MakeLink turns into slot text.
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

std::string PageOf(orlenta::SettingsRecord record, bool style_sheet) {
  const std::string& folder = fuzz_support::RunFolder();
  {
    CStdioFile page = orlenta::OpenDeskPage(folder);
    orlenta::WriteDeskPage(page, orlenta::GatherPageInputs(record, {style_sheet}, "ＭＳ 明朝"));
    page.Close();
  }
  std::ifstream file(orlenta::DeskPagePath(folder), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The page's markup without its text: what a slot could change if it broke out.
std::string MarkupOf(std::string_view page) {
  orlenta::html::Scanner scanner(page);
  Token token;
  std::string markup;
  while (scanner.Next(token)) {
    if (token.kind == Token::Kind::kText) continue;
    markup.append(std::to_string(static_cast<int>(token.kind))).append(token.text).append("\n");
  }
  Require(!scanner.failed());
  return markup;
}

const std::string& EmptyPageMarkup(bool style_sheet) {
  static const std::string without = MarkupOf(PageOf(PageRecord(), false));
  static const std::string with = MarkupOf(PageOf(PageRecord(), true));
  return style_sheet ? with : without;
}

// Each link's HREF as written and its text, in page order.
std::vector<orlenta::Link> LinksOf(std::string_view page) {
  orlenta::html::Scanner scanner(page);
  Token token;
  std::vector<orlenta::Link> links;
  bool in_link = false;
  while (scanner.Next(token)) {
    if (token.kind == Token::Kind::kStartTag && orlenta::html::NameIs(token.text, "a")) {
      Require(token.attributes.size() == 2 &&
              orlenta::html::NameIs(token.attributes[0].name, "href") &&
              orlenta::html::NameIs(token.attributes[1].name, "target") &&
              token.attributes[1].raw_value == "_self");
      links.push_back({std::string(token.attributes[0].raw_value), ""});
      in_link = true;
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
  const bool style_sheet = !fields[0].empty() && fields[0][0] % 2 == 1;
  orlenta::SettingsRecord record = PageRecord();
  for (std::size_t slot = 0; slot < record.urls.size(); ++slot) {
    const std::size_t at = 1 + 2 * slot;
    const orlenta::Link link = orlenta::MakeLink(at < fields.size() ? fields[at] : "",
                                                 at + 1 < fields.size() ? fields[at + 1] : "");
    record.urls[slot] = link.url;
    record.names[slot] = link.title;
  }

  const std::string page = PageOf(record, style_sheet);
  Require(MarkupOf(page) == EmptyPageMarkup(style_sheet));
  const std::vector<orlenta::Link> links = LinksOf(page);
  Require(links.size() == record.urls.size());
  for (std::size_t slot = 0; slot < links.size(); ++slot) {
    Require(links[slot].url == record.urls[slot]);
    // A slot without a name shows its URL.
    const std::string& name = record.names[slot].empty() ? record.urls[slot] : record.names[slot];
    Require(links[slot].title == name);
  }
  return 0;
}
