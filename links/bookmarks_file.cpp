#include "links/bookmarks_file.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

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

// What has been read so far: the toolbar folder's bookmarks and the others,
// each in the file's order, the first `keep` of each kept and the rest only
// counted.
class Gathered {
 public:
  explicit Gathered(std::size_t keep) : keep_(keep) {}

  bool Keeps(bool on_toolbar) const { return Kept(on_toolbar).size() < keep_; }
  void Add(Link link, bool on_toolbar, bool kept) {
    if (kept) {
      Kept(on_toolbar).push_back(std::move(link));
    } else {
      ++beyond_;
    }
  }
  Bookmarks TakeToolbarFirst() {
    Bookmarks bookmarks{.toolbar = static_cast<int>(toolbar_.size()), .beyond = beyond_};
    bookmarks.links = std::move(toolbar_);
    std::ranges::move(others_, std::back_inserter(bookmarks.links));
    return bookmarks;
  }

 private:
  std::vector<Link>& Kept(bool on_toolbar) { return on_toolbar ? toolbar_ : others_; }
  const std::vector<Link>& Kept(bool on_toolbar) const { return on_toolbar ? toolbar_ : others_; }

  std::size_t keep_;
  std::vector<Link> toolbar_;
  std::vector<Link> others_;
  int beyond_ = 0;
};

// The bookmark being read: from its "<A HREF=...>" to its "</A>". Once as
// many are kept as wanted, the rest are only counted, and their titles are
// neither gathered nor decoded. A title is gathered up to kTitleLimit.
class OpenBookmark {
 public:
  // Only a kept bookmark's icon is decoded: icons are most of a file.
  void Start(std::span<const html::Attribute> attributes, bool on_toolbar, bool kept) {
    url_ = html::AttributeValue(attributes, "href");
    icon_ = kept ? html::AttributeValue(attributes, "icon").value_or("") : "";
    raw_title_.clear();
    open_ = true;
    on_toolbar_ = on_toolbar;
    kept_ = kept;
    cut_ = false;
  }
  void AddText(std::string_view raw_text) {
    if (!open_ || !kept_) return;
    const std::size_t room = kTitleLimit - raw_title_.size();
    if (raw_text.size() > room) cut_ = true;
    raw_title_.append(raw_text.substr(0, room));
  }
  void Finish(Gathered& gathered) {
    if (!open_) return;
    open_ = false;
    if (!url_) return;  // an anchor, not a link
    if (cut_) DropCutEnd(raw_title_);
    Link link = MakeLink(*url_, kept_ ? html::DecodeCharacterReferences(raw_title_) : "");
    if (!IsPage(link)) return;
    link.icon = std::move(icon_);
    gathered.Add(std::move(link), on_toolbar_, kept_);
  }
  bool open() const { return open_; }

 private:
  bool open_ = false;
  bool on_toolbar_ = false;
  bool kept_ = false;
  bool cut_ = false;
  std::optional<std::string> url_;
  std::string icon_;
  std::string raw_title_;
};

// Where the reading is among the folders: a folder's heading comes before
// the list of its bookmarks, and the heading of the toolbar folder says so.
// Folders inside the toolbar folder are the toolbar's too.
class FolderDepth {
 public:
  void Heading(std::span<const html::Attribute> attributes) {
    const std::optional<std::string> toolbar =
        html::AttributeValue(attributes, "personal_toolbar_folder");
    toolbar_heading_ = toolbar && html::EqualsIgnoringAsciiCase(*toolbar, "true");
  }
  void ListStart() {
    ++depth_;
    if (toolbar_heading_ && toolbar_depth_ == 0) toolbar_depth_ = depth_;
    toolbar_heading_ = false;
  }
  void ListEnd() {
    if (depth_ == 0) return;
    if (depth_ == toolbar_depth_) toolbar_depth_ = 0;
    --depth_;
  }
  bool OnToolbar() const { return toolbar_depth_ != 0; }

 private:
  int depth_ = 0;
  int toolbar_depth_ = 0;
  bool toolbar_heading_ = false;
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
  Gathered gathered(keep);
  FolderDepth folders;
  OpenBookmark bookmark;
  html::Scanner scanner(text);
  html::Token token;
  while (scanner.Next(token)) {
    switch (token.kind) {
      case html::Token::Kind::kStartTag:
        if (html::NameIs(token.text, "a")) {
          // An "<A>" inside another ends it, as in HTML.
          bookmark.Finish(gathered);
          const bool on_toolbar = folders.OnToolbar();
          bookmark.Start(token.attributes, on_toolbar, gathered.Keeps(on_toolbar));
        } else if (html::NameIs(token.text, "h3")) {
          folders.Heading(token.attributes);
        } else if (html::NameIs(token.text, "dl")) {
          folders.ListStart();
        }
        break;
      case html::Token::Kind::kEndTag:
        if (html::NameIs(token.text, "a")) bookmark.Finish(gathered);
        if (html::NameIs(token.text, "dl")) folders.ListEnd();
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
  return gathered.TakeToolbarFirst();
}

}  // namespace orlenta
