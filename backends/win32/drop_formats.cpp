/*
 * Reads what a drag offers and gives it back under the MIME types the caller asks for.
 * ReadDropData tries the format registered under the MIME name first and falls back on the
 * system's formats, which are converted: dropped files and browser URLs for a URI list, marked-up
 * clipboard HTML for HTML. The block parsers work on plain bytes from another program, so they
 * check sizes and offsets before use and return nothing when these do not fit.
 */
#include "backends/win32/drop_formats.h"

#include <shlobj.h>

#include <cstring>

#include "os/percent_escape.h"
#include "os/wide_text_win32.h"

namespace platform::win32 {
namespace {

constexpr std::string_view kUriList = "text/uri-list";
constexpr std::string_view kHtml = "text/html";

// The bytes of one format in global memory; nothing when the drag lacks it.
std::optional<std::string> GlobalBytes(IDataObject& data, UINT format) {
  // An index of -1 asks for the content as a whole.
  FORMATETC request{static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data.GetData(&request, &medium))) return std::nullopt;
  std::optional<std::string> bytes;
  if (medium.tymed == TYMED_HGLOBAL) {
    if (const void* locked = ::GlobalLock(medium.hGlobal)) {
      // GlobalSize may exceed what the source asked to allocate, so stray bytes can follow the
      // data; the text readers below therefore stop at the first NUL.
      bytes.emplace(static_cast<const char*>(locked), ::GlobalSize(medium.hGlobal));
      ::GlobalUnlock(medium.hGlobal);
    }
  }
  ::ReleaseStgMedium(&medium);
  return bytes;
}

// Registering a name already known returns its existing number, which is how formats of other
// programs are found. The copy supplies the terminating NUL that a string_view may lack.
UINT RegisteredFormat(std::string_view name) {
  return ::RegisterClipboardFormatA(std::string(name).c_str());
}

// Wide characters up to the first NUL.
std::wstring WideTextOf(std::string_view bytes) {
  // The division drops an odd last byte: 7 bytes give 3 characters. Copying with memcpy asks no
  // alignment of the bytes.
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  return text.substr(0, text.find(L'\0'));
}

// Narrow characters in the ANSI code page up to the first NUL.
std::wstring WideOfAnsiText(std::string_view bytes) {
  return WideOfAnsi(bytes.substr(0, bytes.find('\0')));
}

// The browsers' URL of a dragged link, wide or in the ANSI code page.
std::optional<std::string> UrlOfShortcutFormats(IDataObject& data) {
  if (std::optional<std::string> wide =
          GlobalBytes(data, RegisteredFormat("UniformResourceLocatorW"))) {
    return Utf8OfWide(WideTextOf(*wide));
  }
  if (std::optional<std::string> ansi =
          GlobalBytes(data, RegisteredFormat("UniformResourceLocator"))) {
    return Utf8OfWide(WideOfAnsiText(*ansi));
  }
  return std::nullopt;
}

std::optional<std::string> FromSystemFormats(IDataObject& data, std::string_view mime_type) {
  if (mime_type == kUriList) {
    // Files go before URLs: once the drag has CF_HDROP its outcome stands, and the URL formats are
    // not tried even if the block yields nothing.
    if (std::optional<std::string> block = GlobalBytes(data, CF_HDROP)) {
      return UriListOfDroppedFiles(*block);
    }
    return UrlOfShortcutFormats(data);
  }
  if (mime_type == kHtml) {
    if (std::optional<std::string> html = GlobalBytes(data, RegisteredFormat("HTML Format"))) {
      return FragmentOfClipboardHtml(*html);
    }
  }
  return std::nullopt;
}

bool IsUnreservedOrSeparator(unsigned char byte) {
  return IsUnreservedInUri(byte) || byte == '/' || byte == ':';
}

// The offset that a header line "name:digits" gives; nothing without one.
std::optional<std::size_t> HeaderOffset(std::string_view header, std::string_view name) {
  // "StartFragment:0000000105" gives 105, leading zeros and all. A name followed by no digit, as
  // in "StartHTML:-1", gives nothing.
  const std::size_t at = header.find(name);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t offset = 0;
  bool any = false;
  for (std::size_t i = at + name.size(); i < header.size() && header[i] >= '0' && header[i] <= '9';
       ++i) {
    // A header offset has ten digits at most.
    if (offset > 999'999'999) return std::nullopt;
    offset = offset * 10 + static_cast<std::size_t>(header[i] - '0');
    any = true;
  }
  return any ? std::optional(offset) : std::nullopt;
}

std::optional<std::string> MarkedPart(std::string_view html, std::string_view start_name,
                                      std::string_view end_name) {
  // The header is the lines before the markup.
  const std::string_view header = html.substr(0, html.find('<'));
  const std::optional<std::size_t> start = HeaderOffset(header, start_name);
  const std::optional<std::size_t> end = HeaderOffset(header, end_name);
  // These checks keep the subtraction from wrapping and the part inside the text. Equal offsets
  // give an empty part, which is not the same as nothing.
  if (!start || !end || *start > *end || *end > html.size()) return std::nullopt;
  return std::string(html.substr(*start, *end - *start));
}

}  // namespace

DropData ReadDropData(IDataObject& data, const std::vector<std::string>& mime_types) {
  DropData found;
  // The results follow the order of mime_types, and a type the drag cannot supply is left out.
  for (const std::string& mime_type : mime_types) {
    std::optional<std::string> bytes = GlobalBytes(data, RegisteredFormat(mime_type));
    if (!bytes) bytes = FromSystemFormats(data, mime_type);
    if (bytes) found.push_back({mime_type, std::move(*bytes)});
  }
  return found;
}

std::string FileUriOf(std::wstring_view path) {
  std::string utf8 = Utf8OfWide(path);
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  // "//host/share/..." names its host; "C:/..." has an empty one.
  const std::string prefix = utf8.starts_with("//") ? "file:" : "file:///";
  return prefix + PercentEscaped(utf8, IsUnreservedOrSeparator);
}

std::optional<std::string> UriListOfDroppedFiles(std::string_view block) {
  DROPFILES header{};
  if (block.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, block.data(), sizeof header);
  // pFiles is the offset of the names from the start of the block, so it may not point into the
  // header or past the end. An offset equal to the size leaves no names, and the result is
  // nothing.
  if (header.pFiles < sizeof header || header.pFiles > block.size()) return std::nullopt;
  std::string_view names = block.substr(header.pFiles);
  std::string list;
  // Each name ends with a NUL; an empty one ends the list.
  while (true) {
    std::wstring name;
    if (header.fWide) {
      name = WideTextOf(names);
      // Skips the name and its NUL: "ab" takes (2 + 1) * 2 = 6 bytes. The minimum covers a last
      // name without a NUL, after which nothing is left and the loop ends.
      names.remove_prefix(std::min(names.size(), (name.size() + 1) * sizeof(wchar_t)));
    } else {
      // The length to skip is taken from the bytes before conversion, since a character may take
      // two bytes in an ANSI code page and only one wide character.
      const std::string_view ansi = names.substr(0, names.find('\0'));
      name = WideOfAnsi(ansi);
      names.remove_prefix(std::min(names.size(), ansi.size() + 1));
    }
    if (name.empty()) break;
    // Each entry of a URI list is a line ended by CR LF.
    list += FileUriOf(name) + "\r\n";
  }
  if (list.empty()) return std::nullopt;
  return list;
}

std::optional<std::string> FragmentOfClipboardHtml(std::string_view clipboard_html) {
  if (std::optional<std::string> fragment =
          MarkedPart(clipboard_html, "StartFragment:", "EndFragment:")) {
    return fragment;
  }
  return MarkedPart(clipboard_html, "StartHTML:", "EndHTML:");
}

}  // namespace platform::win32
