/*
 * Converts UTF-8 to the ANSI code page by way of UTF-16, the form the Windows conversion calls
 * have in common. Text and HTML go on with malformed bytes replaced and differ only in the form
 * they ask for; a path is refused instead. A URL skips the conversion and is escaped byte by byte.
 */
#include <windows.h>

#include "platform/os/percent_escape.h"
#include "platform/os/program_text.h"
#include "platform/os/wide_text_win32.h"

namespace platform {
namespace {

// UTF-16 of `utf8`. With MB_ERR_INVALID_CHARS nothing when a byte is not
// UTF-8; without, such a byte becomes U+FFFD.
std::optional<std::wstring> Utf16Of(std::string_view utf8, DWORD flags) {
  // The system call fails on a length of 0, so without this an empty path would count as malformed
  // UTF-8.
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string AnsiOfUtf8(std::string_view utf8, TextForm form) {
  const std::optional<std::wstring> wide = Utf16Of(utf8, 0);
  return wide ? win32::AnsiOfWide(*wide, form) : std::string();
}

}  // namespace

std::string ProgramTextOf(std::string_view utf8) { return AnsiOfUtf8(utf8, TextForm::kPlain); }

std::string ProgramHtmlOf(std::string_view utf8) { return AnsiOfUtf8(utf8, TextForm::kHtml); }

std::string ProgramUrlOf(std::string_view utf8) {
  return PercentEscaped(utf8, [](unsigned char byte) { return byte < 0x80; });
}

std::optional<std::string> ProgramPathOf(std::string_view utf8_path) {
  const std::optional<std::wstring> wide = Utf16Of(utf8_path, MB_ERR_INVALID_CHARS);
  if (!wide) return std::nullopt;
  return win32::ExactAnsiOfWide(*wide);
}

}  // namespace platform
