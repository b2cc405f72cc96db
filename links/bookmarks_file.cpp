#include "links/bookmarks_file.h"

#include <string>

#include "links/html_scanner.h"
#include "links/html_text.h"
#include "links/outside_url.h"

namespace orlenta {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The most of a title that is read: far more than a slot keeps (the
// settings file gives back 4095 bytes of it), and little enough that a title
// of many megabytes costs no more than a short one on its way in.
constexpr std::size_t kTitleLimit = 64 * 1024;
// "&#x10FFFF;" and the longest entity names fit in this.
constexpr std::size_t kLongestReference = 32;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes a UTF-8 sequence starting with `lead` takes.
std::size_t Utf8SequenceLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}

// A title cut at the limit ends with whole characters and no half of a
// character reference, which would read as other text.
void DropCutEnd(std::string& raw_title) {
  std::size_t lead = raw_title.size();
  while (lead > 0 && raw_title.size() - lead < 3 && IsUtf8Continuation(raw_title[lead - 1])) {
    --lead;
  }
  if (lead > 0 && lead - 1 + Utf8SequenceLength(raw_title[lead - 1]) > raw_title.size()) {
    raw_title.resize(lead - 1);
  }
  const std::size_t reference = raw_title.rfind('&');
  if (reference != std::string::npos && raw_title.size() - reference <= kLongestReference &&
      raw_title.find(';', reference) == std::string::npos) {
    raw_title.resize(reference);
  }
}

bool IsPage(const Link& link) {
  return !link.url.empty() && !html::StartsWithIgnoringAsciiCase(link.url, "place:") &&
         !IsScriptUrl(link.url);
}

// The bookmark being read: from its "<A HREF=...>" to its "</A>". Once as
// many are kept as wanted, the rest are only counted, and their titles are
// neither gathered nor decoded. A title is gathered up to kTitleLimit.
class OpenBookmark {
 public:
  void Start(std::optional<std::string> url, bool kept) {
    url_ = std::move(url);
    raw_title_.clear();
    open_ = true;
    kept_ = kept;
    cut_ = false;
  }
  void AddText(std::string_view raw_text) {
    if (!open_ || !kept_) return;
    const std::size_t room = kTitleLimit - raw_title_.size();
    if (raw_text.size() > room) cut_ = true;
    raw_title_.append(raw_text.substr(0, room));
  }
  void Finish(Bookmarks& bookmarks) {
    if (!open_) return;
    open_ = false;
    if (!url_) return;  // an anchor, not a link
    if (cut_) DropCutEnd(raw_title_);
    Link link = MakeLink(*url_, kept_ ? html::DecodeCharacterReferences(raw_title_) : "");
    if (!IsPage(link)) return;
    if (kept_) {
      bookmarks.links.push_back(std::move(link));
    } else {
      ++bookmarks.beyond;
    }
  }
  bool open() const { return open_; }

 private:
  bool open_ = false;
  bool kept_ = false;
  bool cut_ = false;
  std::optional<std::string> url_;
  std::string raw_title_;
};

}  // namespace

bool StartsAsBookmarksFile(std::string_view head) {
  if (head.starts_with(kByteOrderMark)) head.remove_prefix(kByteOrderMark.size());
  std::size_t start = 0;
  while (start < head.size() && html::IsAsciiWhitespace(head[start])) ++start;
  head.remove_prefix(start);
  if (!head.starts_with("<!")) return false;
  const std::size_t end = head.find('>');
  if (end == std::string_view::npos) return false;
  return html::EqualsIgnoringAsciiCase(html::CollapseWhitespace(head.substr(2, end - 2)),
                                       "doctype netscape-bookmark-file-1");
}

std::optional<Bookmarks> ReadBookmarksFile(std::string_view text, std::size_t keep) {
  if (!StartsAsBookmarksFile(text.substr(0, kBookmarksFileHeadSize))) return std::nullopt;
  Bookmarks bookmarks;
  OpenBookmark bookmark;
  html::Scanner scanner(text);
  html::Token token;
  while (scanner.Next(token)) {
    switch (token.kind) {
      case html::Token::Kind::kStartTag:
        if (html::NameIs(token.text, "a")) {
          // An "<A>" inside another ends it, as in HTML.
          bookmark.Finish(bookmarks);
          bookmark.Start(html::AttributeValue(token.attributes, "href"),
                         bookmarks.links.size() < keep);
        }
        break;
      case html::Token::Kind::kEndTag:
        if (html::NameIs(token.text, "a")) bookmark.Finish(bookmarks);
        break;
      case html::Token::Kind::kText:
        bookmark.AddText(token.text);
        break;
      case html::Token::Kind::kComment:
      case html::Token::Kind::kDeclaration:
        break;
    }
  }
  if (scanner.failed() || bookmark.open()) return std::nullopt;
  return bookmarks;
}

}  // namespace orlenta
