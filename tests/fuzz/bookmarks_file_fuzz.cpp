// Any file dropped as bookmarks: every link it gives is slot text, none is a
// script URL, and the toolbar's links, then the others, each come from an
// HREF of the file, in the file's order; an icon is no longer than the file;
// a read that keeps only some gives the first of each and counts the rest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "links/bookmarks_file.h"
#include "links/html_text.h"
#include "links/link.h"
#include "links/outside_url.h"
#include "slot_text_properties.h"

namespace {

using fuzz_support::Require;

bool IsSpace(char c) { return orlenta::html::IsAsciiWhitespace(c); }

// The URL of each "href=" in the file, wherever it stands, as a slot would
// hold it: more candidates than links, never fewer.
std::vector<std::string> HrefUrls(std::string_view text) {
  std::vector<std::string> urls;
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  });
  for (std::size_t at = lower.find("href"); at != std::string::npos;
       at = lower.find("href", at + 1)) {
    std::size_t pos = at + 4;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos == text.size() || text[pos] != '=') continue;
    ++pos;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    std::string_view value = text.substr(pos);
    if (!value.empty() && (value[0] == '"' || value[0] == '\'')) {
      value = value.substr(1, value.find(value[0], 1) - 1);
    } else {
      value = value.substr(0, std::min(value.find_first_of(" \t\n\f\r>"), value.size()));
    }
    urls.push_back(orlenta::MakeLink(orlenta::html::DecodeCharacterReferences(value), "").url);
  }
  return urls;
}

using Links = std::span<const orlenta::Link>;

void RequireFromHrefsInOrder(Links links, std::string_view text) {
  const std::vector<std::string> hrefs = HrefUrls(text);
  auto next = hrefs.begin();
  for (const orlenta::Link& link : links) {
    next = std::find(next, hrefs.end(), link.url);
    Require(next != hrefs.end());
    ++next;
  }
}

Links Toolbar(const orlenta::Bookmarks& bookmarks) {
  return Links(bookmarks.links).first(static_cast<std::size_t>(bookmarks.toolbar));
}

Links Others(const orlenta::Bookmarks& bookmarks) {
  return Links(bookmarks.links).subspan(static_cast<std::size_t>(bookmarks.toolbar));
}

// The first `keep` of `all`, or all of them.
void RequireFirstOf(Links some, Links all, std::size_t keep) {
  Require(some.size() == std::min(keep, all.size()) &&
          std::equal(some.begin(), some.end(), all.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto all = orlenta::ReadBookmarksFile(text);
  if (!all) return 0;
  Require(all->toolbar >= 0 && static_cast<std::size_t>(all->toolbar) <= all->links.size());
  for (const orlenta::Link& link : all->links) {
    fuzz_support::RequireSlotText(link);
    Require(!orlenta::IsScriptUrl(link.url));
    Require(link.icon.size() <= size);
  }
  RequireFromHrefsInOrder(Toolbar(*all), text);
  RequireFromHrefsInOrder(Others(*all), text);
  const std::size_t keep = size % 16;
  const auto some = orlenta::ReadBookmarksFile(text, keep);
  Require(some.has_value());
  RequireFirstOf(Toolbar(*some), Toolbar(*all), keep);
  RequireFirstOf(Others(*some), Others(*all), keep);
  Require(some->beyond == static_cast<int>(all->links.size() - some->links.size()));
  return 0;
}
