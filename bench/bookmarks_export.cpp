/*
 * Writes a made-up bookmarks page in the Netscape format, the same text for the same count,
 * building the icon attribute once and repeating it in each numbered bookmark.
 */
#include "bench/bookmarks_export.h"

#include <string>

namespace bench {
namespace {

constexpr int kBookmarksPerFolder = 100;

// A favicon as browsers embed it: a small PNG in base64, some 700 bytes.
std::string IconAttribute() {
  std::string base64;
  // The alphabet has 56 characters, so 700 is twelve rounds and 28 more; as a multiple of four it
  // needs no base64 padding.
  for (int i = 0; i < 700; ++i)
    base64 += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123"[i % 56];
  return R"( ICON_URI="https://example.org/favicon.ico" ICON="data:image/png;base64,)" + base64 +
         "\"";
}

}  // namespace

void WriteBookmarksExport(std::ostream& out, int count) {
  const std::string icon = IconAttribute();
  out << "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
         "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks Menu</H1>\n\n<DL><p>\n";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // A folder opens at 0, 100, 200 and so on, after closing the one before it; the last is closed
    // after the loop. The place: entry comes on top of count.
    if (i % kBookmarksPerFolder == 0) {
      if (i > 0) out << "    </DL><p>\n";
      out << "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\">フォルダ " << n
          << "</H3>\n    <DL><p>\n"
             "        <DT><A HREF=\"place:sort=8&amp;maxResults=10\">Most Visited</A>\n";
    }
    out << "        <DT><A HREF=\"https://www" << n << ".example.org/articles/" << n
        << "?ref=bookmarks&amp;lang=ja\" ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\""
        << icon << ">記事 " << n << " &ndash; Tom &amp; Jerry&#39;s &quot;news&quot;</A>\n";
  }
  out << "    </DL><p>\n</DL>\n";
}

}  // namespace bench
