#include "links/bookmarks_export.h"

#include <string_view>

#include "links/html_scanner.h"
#include "links/html_text.h"
#include "os/file.h"
#include "os/program_text.h"

namespace orlenta {
namespace {

constexpr std::string_view kHead =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
    "<TITLE>Bookmarks</TITLE>\n"
    "<H1>Bookmarks</H1>\n"
    "<DL><p>\n";
constexpr std::string_view kTail = "</DL><p>\n";

// The text a browser shows for HTML on one line: its text without the tags,
// references decoded, blanks collapsed; the bookmarks reader takes a title
// the same way. Markup cut off inside a tag shows what came before it.
std::string ShownText(std::string_view html_text) {
  std::string raw_text;
  html::Scanner scanner(html_text);
  html::Token token;
  while (scanner.Next(token)) {
    if (token.kind == html::Token::Kind::kText) raw_text += token.text;
  }
  return html::CollapseWhitespace(html::DecodeCharacterReferences(raw_text));
}

// A name is the user's HTML, which a bookmark's title is not: markup in it
// would show as such in a browser's bookmarks, so the title is what the page
// shows, escaped again.
std::string TitleOf(std::string_view url, std::string_view name) {
  std::string shown = ShownText(platform::Utf8OfProgramText(name));
  if (shown.empty()) shown = ShownText(platform::Utf8OfProgramText(url));
  return html::EscapeText(shown);
}

// Any other icon is no picture a browser would show, and a script URL among
// them must not reach its bookmarks.
bool IsPictureUri(std::string_view icon) {
  return html::StartsWithIgnoringAsciiCase(icon, "data:image/");
}

void AppendBookmark(std::string& text, std::string_view url, std::string_view name,
                    std::string_view icon) {
  text += "    <DT><A HREF=\"";
  text += html::EscapeText(platform::Utf8OfProgramText(url));
  text += '"';
  if (IsPictureUri(icon)) {
    text += " ICON=\"";
    text += html::EscapeText(icon);
    text += '"';
  }
  text += '>';
  text += TitleOf(url, name);
  text += "</A>\n";
}

}  // namespace

std::string BookmarksExportText(const SettingsRecord& record, const LinkIcons& icons) {
  std::string text(kHead);
  for (std::size_t slot = 0; slot < record.urls.size(); ++slot) {
    if (record.urls[slot].empty()) continue;
    AppendBookmark(text, record.urls[slot], record.names[slot], icons[slot]);
  }
  text += kTail;
  return text;
}

void ExportBookmarks(const SettingsRecord& record, const LinkIcons& icons,
                     const std::string& path) {
  CStdioFile file(path, CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary);
  file.WriteString(BookmarksExportText(record, icons));
  file.Close();
}

}  // namespace orlenta
