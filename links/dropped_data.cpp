/*
 * Turns the formats of one drop into local file paths and a link. ReadDroppedData takes the URIs
 * from the URI list or else from the moz-url data, and passes each through LocalPathOfFileUri. The
 * link comes first from a source that can supply a title, moz-url and then the markup, with the
 * bare first URI as the last resort. Moz-url and markup data go through DecodeDroppedText before
 * they are split or scanned, since they may be UTF-16; the URI list is read as bytes.
 */
#include "links/dropped_data.h"

#include <algorithm>

#include "links/html_scanner.h"
#include "links/html_text.h"
#include "links/native_path.h"
#include "links/unicode.h"

namespace orlenta {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The first format whose type matches wins. The pointer refers into `formats`, and null means
// absent, which differs from present but empty.
const std::string* DataOf(const platform::DropData& formats, std::string_view mime_type) {
  const auto found =
      std::find_if(formats.begin(), formats.end(), [&](const platform::DropFormat& format) {
        return html::EqualsIgnoringAsciiCase(format.mime_type, mime_type);
      });
  return found == formats.end() ? nullptr : &found->data;
}

// The views point into the caller's text, which must outlive them. Empty lines are kept, so the
// URL and title pairs of moz-url stay aligned, but a final line break adds none: "a\r\nb\n" gives
// "a" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The URLs of "text/x-moz-url", the lines before each title.
std::vector<std::string> UrisFromMozUrl(std::string_view data) {
  const std::string text = DecodeDroppedText(data);
  const std::vector<std::string_view> lines = Lines(text);
  std::vector<std::string> uris;
  // Titles sit at the odd indexes: of four lines, 0 and 2 are read.
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    Link link = MakeLink(lines[i], "");
    if (!link.url.empty()) uris.push_back(std::move(link.url));
  }
  return uris;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes in one pass, so "%2541" gives "%41" and not "A". A percent sign without two hex digits
// after it stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

DroppedData ReadDroppedData(const platform::DropData& formats) {
  const std::string* uri_list = DataOf(formats, kUriListFormat);
  const std::string* moz_url = DataOf(formats, kMozUrlFormat);
  const std::string* html = DataOf(formats, kHtmlFormat);

  // A URI list that is present decides alone, even when it yields no URI.
  const std::vector<std::string> uris = uri_list  ? UrisFromUriList(*uri_list)
                                        : moz_url ? UrisFromMozUrl(*moz_url)
                                                  : std::vector<std::string>();
  DroppedData dropped;
  for (const std::string& uri : uris) {
    if (std::optional<std::string> path = LocalPathOfFileUri(uri)) {
      dropped.files.push_back(std::move(*path));
    }
  }
  if (moz_url) dropped.link = LinkFromMozUrl(*moz_url);
  // A selection of a page's text comes as markup and text alone, without a
  // URL, even when it holds links: it is text to insert.
  if (uris.empty()) return dropped;
  if (!dropped.link && html) dropped.link = LinkFromHtmlFragment(*html);
  if (!dropped.link) dropped.link = Link{uris.front(), ""};
  return dropped;
}

std::vector<std::string> UrisFromUriList(std::string_view data) {
  std::vector<std::string> uris;
  for (const std::string_view line : Lines(data)) {
    // In a URI list, a line starting with # is a comment.
    if (line.starts_with('#')) continue;
    Link link = MakeLink(line, "");
    if (!link.url.empty()) uris.push_back(std::move(link.url));
  }
  return uris;
}

std::string DecodeDroppedText(std::string_view data) {
  std::string text;
  // Byte-order marks are tested first. Without one, a NUL in exactly one of the first two bytes
  // tells the order: "h" and then NUL is little-endian.
  if (data.starts_with("\xFF\xFE")) {
    text = Utf16ToUtf8(data.substr(2), ByteOrder::kLittleEndian);
  } else if (data.starts_with("\xFE\xFF")) {
    text = Utf16ToUtf8(data.substr(2), ByteOrder::kBigEndian);
  } else if (data.size() >= 2 && data[0] != '\0' && data[1] == '\0') {
    // Text starting with an ASCII character, as URLs and markup do.
    text = Utf16ToUtf8(data, ByteOrder::kLittleEndian);
  } else if (data.size() >= 2 && data[0] == '\0' && data[1] != '\0') {
    text = Utf16ToUtf8(data, ByteOrder::kBigEndian);
  } else {
    if (data.starts_with(kUtf8ByteOrderMark)) data.remove_prefix(kUtf8ByteOrderMark.size());
    text = data;
  }
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::optional<Link> LinkFromMozUrl(std::string_view data) {
  const std::string text = DecodeDroppedText(data);
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty()) return std::nullopt;
  Link link = MakeLink(lines[0], lines.size() > 1 ? lines[1] : "");
  if (link.url.empty()) return std::nullopt;
  return link;
}

std::optional<Link> LinkFromHtmlFragment(std::string_view data) {
  const std::string markup = DecodeDroppedText(data);
  html::Scanner scanner(markup);
  html::Token token;
  std::optional<std::string> url;
  std::string raw_title;
  while (scanner.Next(token)) {
    // A text token reading "a" must not pass for the tag.
    const bool is_anchor = token.kind != html::Token::Kind::kText && html::NameIs(token.text, "a");
    if (!url) {
      if (is_anchor && token.kind == html::Token::Kind::kStartTag) {
        // An anchor without an href leaves `url` unset, so the search goes on to the next one.
        url = html::AttributeValue(token.attributes, "href");
      }
    } else if (token.kind == html::Token::Kind::kText) {
      raw_title.append(token.text);
    } else if (is_anchor) {
      break;  // its end, or the start of the next link
    }
  }
  if (!url) return std::nullopt;
  Link link = MakeLink(*url, html::DecodeCharacterReferences(raw_title));
  if (link.url.empty()) return std::nullopt;
  return link;
}

std::optional<std::string> LocalPathOfFileUri(std::string_view uri) {
  if (!html::StartsWithIgnoringAsciiCase(uri, "file:")) return std::nullopt;
  std::string_view rest = uri.substr(5);
  // Cut before decoding, so that an escaped "%23" stays a # in the file's name.
  rest = rest.substr(0, std::min(rest.find_first_of("?#"), rest.size()));
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t path_start = std::min(rest.find('/'), rest.size());
    const std::string_view host = rest.substr(0, path_start);
    if (!host.empty() && !html::EqualsIgnoringAsciiCase(host, "localhost")) return std::nullopt;
    rest.remove_prefix(path_start);
  }
  if (!rest.starts_with('/')) return std::nullopt;
  std::string path = PercentDecoded(rest);
  // No file's name holds a NUL byte; opening one would open another file.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return NativePathOfUriPath(std::move(path));
}

}  // namespace orlenta
