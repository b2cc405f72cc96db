/*
 * Takes text between UTF-8 and the ANSI code page by way of wide text, the text form telling what
 * replaces a character the page lacks; a URL alone skips the wide step.
 */
#include <windows.h>

#include "os/percent_escape.h"
#include "os/program_text.h"
#include "os/wide_text_win32.h"

namespace platform {

std::string ProgramTextOf(std::string_view utf8) {
  return win32::AnsiOfWide(win32::WideOfUtf8(utf8), TextForm::kPlain);
}

std::string ProgramHtmlOf(std::string_view utf8) {
  return win32::AnsiOfWide(win32::WideOfUtf8(utf8), TextForm::kHtml);
}

std::string ProgramUrlOf(std::string_view utf8) {
  return PercentEscaped(utf8, [](unsigned char byte) { return byte < 0x80; });
}

std::optional<std::string> ExactProgramTextOf(std::string_view utf8) {
  const std::optional<std::wstring> wide = win32::ExactWideOfUtf8(utf8);
  // Either step can fail: text without an exact wide form stops here, and the code page may still
  // refuse the rest.
  if (!wide) return std::nullopt;
  return win32::ExactAnsiOfWide(*wide);
}

std::string Utf8OfProgramText(std::string_view program_text) {
  return win32::Utf8OfWide(win32::WideOfAnsi(program_text));
}

}  // namespace platform
