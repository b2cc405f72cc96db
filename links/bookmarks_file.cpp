#include "links/bookmarks_file.h"

#include <string>

#include "links/html_scanner.h"
#include "links/html_text.h"
#include "links/outside_url.h"

namespace orlenta {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsPage(const Link& link) {
  return !link.url.empty() && !html::StartsWithIgnoringAsciiCase(link.url, "place:") &&
         !IsScriptUrl(link.url);
}

// The bookmark being read: from its "<A HREF=...>" to its "</A>". Once as
// many are kept as wanted, the rest are only counted, and their titles are
// neither gathered nor decoded.
class OpenBookmark {
 public:
  void Start(std::optional<std::string> url, bool kept) {
    url_ = std::move(url);
    raw_title_.clear();
    open_ = true;
    kept_ = kept;
  }
  void AddText(std::string_view raw_text) {
    if (open_ && kept_) raw_title_.append(raw_text);
  }
  void Finish(Bookmarks& bookmarks) {
    if (!open_) return;
    open_ = false;
    if (!url_) return;  // an anchor, not a link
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
