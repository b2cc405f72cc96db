// Any drag: the link it gives is slot text, and so is each URI of its list.
// The input is the drag's formats, split at NUL NUL, in the order below. The
// first, read as a file's path, comes back from the file URI that names it;
// any UTF-8 text comes back from its UTF-16 form.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "links/dropped_data.h"
#include "slot_text_properties.h"
#include "utf8_code_points.h"

namespace {

using fuzz_support::Require;

constexpr std::array<std::string_view, 3> kFormats = {orlenta::kUriListFormat,
                                                      orlenta::kMozUrlFormat, orlenta::kHtmlFormat};

platform::DropData FormatsOf(std::string_view input) {
  platform::DropData formats;
  for (const std::string_view mime_type : kFormats) {
    const std::size_t end = std::min(input.find(std::string_view("\0\0", 2)), input.size());
    formats.push_back({std::string(mime_type), std::string(input.substr(0, end))});
    input.remove_prefix(std::min(end + 2, input.size()));
  }
  return formats;
}

// Every byte but the unreserved ones escaped, as a file manager may write them.
std::string FileUriOf(std::string_view path) {
  std::string uri = "file://";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      uri += escape;
    }
  }
  return uri;
}

void RequireFileUriRoundTrip(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return;
  const std::string path = "/" + std::string(bytes);
  Require(orlenta::LocalPathOfFileUri(FileUriOf(path)) == path);
  Require(orlenta::LocalPathOfFileUri("file://localhost" + FileUriOf(path).substr(7)) == path);
  Require(!orlenta::LocalPathOfFileUri("file://other.example" + FileUriOf(path).substr(7)));
}

// The code points of valid UTF-8 with no NUL, as UTF-16 little-endian after
// its byte-order mark; nothing for any other text.
std::optional<std::string> Utf16Of(std::string_view utf8) {
  const std::optional<std::u32string> code_points = fuzz_support::CodePointsOf(utf8);
  if (!code_points || code_points->find(U'\0') != std::u32string::npos) return std::nullopt;
  std::string utf16 = "\xFF\xFE";
  const auto unit = [&utf16](char32_t u) {
    utf16 += static_cast<char>(u & 0xFF);
    utf16 += static_cast<char>(u >> 8);
  };
  for (const char32_t c : *code_points) {
    if (c < 0x10000) {
      unit(c);
    } else {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return utf16;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const platform::DropData formats = FormatsOf(input);
  const orlenta::DroppedData dropped = orlenta::ReadDroppedData(formats);
  if (dropped.link) fuzz_support::RequireSlotText(*dropped.link);
  for (const std::string& file : dropped.files) {
    Require(file.starts_with('/') && file.find('\0') == std::string::npos);
  }
  const std::string_view uri_list = formats.front().data;
  for (const std::string& uri : orlenta::UrisFromUriList(uri_list)) {
    Require(!uri.empty() && fuzz_support::StaysInItsAttribute(uri));
  }
  RequireFileUriRoundTrip(uri_list);
  if (const std::optional<std::string> utf16 = Utf16Of(uri_list)) {
    Require(orlenta::DecodeDroppedText(*utf16) == uri_list);
  }
  return 0;
}
