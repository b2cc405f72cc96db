// What a drag carries on Windows, read as the formats the dialog takes.
#include "backends/win32/drop_formats.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "links/dropped_data.h"
#include "support/fake_drag_data_win32.h"

namespace {

using platform::DropData;
using platform::win32::FileUriOf;
using platform::win32::FragmentOfClipboardHtml;
using platform::win32::UriListOfDroppedFiles;

// The path is UTF-16 as Windows holds it; the URI is ASCII, with every other character escaped
// byte by byte from its UTF-8 form.
struct FileUriCase {
  const char* name;
  std::wstring path;
  std::string uri;
};

class FileUriTest : public testing::TestWithParam<FileUriCase> {};

TEST_P(FileUriTest, EscapesWhatAUriCannotHoldInUtf8) {
  EXPECT_EQ(FileUriOf(GetParam().path), GetParam().uri);
}

// The drive's colon stays, while a "%" in a name becomes "%25", so that it cannot be read back as
// the start of an escape. A share's server becomes the URI's host, which gives two slashes in
// place of three.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileUriTest,
    testing::Values(
        FileUriCase{"Drive", L"C:\\Users\\u\\bookmarks.html", "file:///C:/Users/u/bookmarks.html"},
        FileUriCase{"JapaneseAndBlank", L"C:\\d\\\u5929\u6C17 1.url",
                    "file:///C:/d/%E5%A4%A9%E6%B0%97%201.url"},
        FileUriCase{"ReservedCharacters", L"C:\\a#b%c?d&e.html",
                    "file:///C:/a%23b%25c%3Fd%26e.html"},
        FileUriCase{"Share", L"\\\\server\\share\\a.html", "file://server/share/a.html"}),
    [](const testing::TestParamInfo<FileUriCase>& info) { return std::string(info.param.name); });

// A DROPFILES block as the shell makes it: the header, then the names, each
// ending with a NUL, and an empty one.
std::string DroppedFiles(const std::wstring& names, bool wide) {
  DROPFILES header{};
  // pFiles is the distance in bytes from the start of the block to the first name, here right
  // behind the header.
  header.pFiles = sizeof header;
  header.fWide = wide;
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  if (wide) {
    block.append(reinterpret_cast<const char*>(names.data()), names.size() * sizeof(wchar_t));
    // The caller's names have NULs between them but none after the last. Of the two added here,
    // one ends the last name and the other is the empty name that ends the list.
    block.append(2 * sizeof(wchar_t), '\0');
  } else {
    // The cast keeps only the low byte, so narrow names passed in have to be ASCII; other bytes
    // are patched in afterwards.
    for (const wchar_t c : names) block += static_cast<char>(c);
    block.append(2, '\0');
  }
  return block;
}

TEST(DroppedFilesTest, ListEveryFileAsAUriInItsOrder) {
  // The NUL is added as a character of its own, because a string made from one literal would end
  // at it and lose the second name.
  const std::wstring names = std::wstring(L"C:\\a b.html") + L'\0' + L"Z:\\tmp\\\u30D6.url";
  EXPECT_EQ(UriListOfDroppedFiles(DroppedFiles(names, true)),
            "file:///C:/a%20b.html\r\nfile:///Z:/tmp/%E3%83%96.url\r\n");
}

TEST(DroppedFilesTest, NarrowNamesAreInTheAnsiCodePage) {
  ASSERT_EQ(::GetACP(), 932u) << "needs Wine's Japanese code page: LANG=ja_JP.UTF-8";
  std::string block = DroppedFiles(L"C:\\xx.url", false);
  // "ブ" in code page 932 in place of "xx".
  const std::size_t at = block.find("xx");
  // Two bytes replace two, so the rest of the block and its ending NULs stay where they were.
  block.replace(at, 2, "\x83\x75");
  EXPECT_EQ(UriListOfDroppedFiles(block), "file:///C:/%E3%83%96.url\r\n");
}

TEST(DroppedFilesTest, AMalformedBlockHasNoFiles) {
  std::string offset_past_the_end = DroppedFiles(L"C:\\a", true);
  const DWORD far_away = 4096;
  // pFiles is the header's first field, so writing at the block's start replaces the offset. The
  // block has 32 bytes, 20 of header, 8 of name and 4 of NULs, and 4096 lies far beyond them.
  std::memcpy(offset_past_the_end.data(), &far_away, sizeof far_away);
  // Text shorter than the header, an offset past the end and a list with no name each give
  // nullopt, not an empty list.
  for (const std::string& block :
       {std::string("short"), offset_past_the_end, DroppedFiles(L"", true)}) {
    EXPECT_EQ(UriListOfDroppedFiles(block), std::nullopt);
  }
}

// "HTML Format" with its header's offsets worked out, as a browser writes it.
std::string ClipboardHtml(const std::string& before, const std::string& fragment,
                          const std::string& after) {
  // The zeros take the same ten digits that %010zu prints, so the header's length is known before
  // its offsets are. It is 105 bytes: with "<p>", "xy" and "</p>" the fragment runs from 105 + 3 =
  // 108 to 110, and the HTML ends at 114.
  const std::string header_shape =
      "Version:0.9\r\nStartHTML:0000000000\r\nEndHTML:0000000000\r\n"
      "StartFragment:0000000000\r\nEndFragment:0000000000\r\n";
  const std::size_t start_html = header_shape.size();
  const std::size_t start_fragment = start_html + before.size();
  const std::size_t end_fragment = start_fragment + fragment.size();
  const std::size_t end_html = end_fragment + after.size();
  char header[200];
  std::snprintf(header, sizeof header,
                "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\n"
                "StartFragment:%010zu\r\nEndFragment:%010zu\r\n",
                start_html, end_html, start_fragment, end_fragment);
  return header + before + fragment + after;
}

TEST(ClipboardHtmlTest, IsTheFragmentTheHeaderMarks) {
  const std::string fragment = "<a href=\"https://e.example/?a=1&amp;b=2\">E &amp; F</a>";
  EXPECT_EQ(FragmentOfClipboardHtml(ClipboardHtml("<html><body><!--StartFragment-->", fragment,
                                                  "<!--EndFragment--></body></html>")),
            fragment);
}

TEST(ClipboardHtmlTest, WithoutUsableOffsetsHasNoFragment) {
  // Cut in the fragment, as a short global block would be.
  std::string past_the_end = ClipboardHtml("<p>", "xy", "</p>");
  // Of the 114 bytes 109 are left, one short of the fragment's end at 110, while the header still
  // claims all of it.
  past_the_end.resize(past_the_end.size() - 5);
  // The first text has no header, only a header's word inside a link, which must not be taken for
  // an offset.
  for (const std::string& html :
       {std::string("<a href=\"https://e.example/\">StartFragment:0000000001</a>"), past_the_end}) {
    EXPECT_EQ(FragmentOfClipboardHtml(html), std::nullopt) << html;
  }
}

}  // namespace

namespace {

using testing_support::FakeDragData;

std::string WideBytes(std::wstring_view text) {
  // The size counts bytes, and the ending NUL is two bytes wide, like the characters.
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)) +
         std::string(sizeof(wchar_t), '\0');
}

orlenta::DroppedData DroppedFrom(const std::map<std::string, std::string>& formats) {
  // The object counts its references as COM objects do, so it is given up by Release, not by
  // delete. What was read from it is used after that and so must not point into it.
  auto* data = new FakeDragData(formats);
  const DropData read = platform::win32::ReadDropData(
      *data, {std::string(orlenta::kUriListFormat), std::string(orlenta::kHtmlFormat)});
  data->Release();
  return orlenta::ReadDroppedData(read);
}

const std::string kLinkHtml =
    ClipboardHtml("<html><body><!--StartFragment-->",
                  "<a href=\"https://e.example/?a=1&amp;b=2\">&lt;b&gt;E&lt;/b&gt; &amp; F</a>",
                  "<!--EndFragment--></body></html>");

TEST(BrowserDragTest, ALinkWithItsUrlFormatIsALinkTitledAsText) {
  // The URL format gives the address as it is, with a bare "&", whereas the HTML gives only the
  // title.
  const orlenta::DroppedData dropped =
      DroppedFrom({{"UniformResourceLocatorW", WideBytes(L"https://e.example/?a=1&b=2")},
                   {"HTML Format", kLinkHtml}});
  ASSERT_TRUE(dropped.link.has_value());
  EXPECT_EQ(dropped.link->url, "https://e.example/?a=1&b=2");
  // The title stays HTML: "&lt;b&gt;" is not decoded, so a title that shows a tag does not turn
  // into one.
  EXPECT_EQ(dropped.link->title, "&lt;b&gt;E&lt;/b&gt; &amp; F");
}

// The same fragment that gave a title above gives no link here, as a selection of text may hold
// links too.
TEST(BrowserDragTest, ASelectionAsHtmlAloneIsNoLink) {
  EXPECT_EQ(DroppedFrom({{"HTML Format", kLinkHtml}}).link, std::nullopt);
}

}  // namespace
