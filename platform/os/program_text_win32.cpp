#include <windows.h>

#include <utility>

#include "platform/os/percent_escape.h"
#include "platform/os/program_text.h"

namespace platform {
namespace {

// UTF-16 of `utf8`. With MB_ERR_INVALID_CHARS nothing when a byte is not
// UTF-8; without, such a byte becomes U+FFFD.
std::optional<std::wstring> Utf16Of(std::string_view utf8, DWORD flags) {
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, wide.data(), length);
  return wide;
}

// A character beyond the basic plane is two UTF-16 units, which a code page
// without such characters would turn into a "?" each: one U+FFFD stands for
// both.
void JoinSurrogatePairs(std::wstring& wide) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < wide.size(); ++i, ++kept) {
    const bool pair =
        IS_HIGH_SURROGATE(wide[i]) && i + 1 < wide.size() && IS_LOW_SURROGATE(wide[i + 1]);
    wide[kept] = pair ? L'\xFFFD' : wide[i];
    if (pair) ++i;
  }
  wide.resize(kept);
}

struct AnsiText {
  std::string text;
  // Whether every character had its own spelling, none a "?" or a look-alike.
  bool exact = true;
};

AnsiText AnsiOf(std::wstring wide) {
  if (wide.empty()) return {};
  // A UTF-8 code page spells every character, and takes neither the flag nor
  // a default character.
  const bool utf8 = ::GetACP() == CP_UTF8;
  if (!utf8) JoinSurrogatePairs(wide);
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* const default_char = utf8 ? nullptr : "?";
  BOOL used_default = FALSE;
  BOOL* const used = utf8 ? nullptr : &used_default;
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, default_char, used);
  AnsiText ansi{std::string(static_cast<std::size_t>(length), '\0')};
  ::WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.text.data(), length, default_char,
                        used);
  ansi.exact = length > 0 && !used_default;
  return ansi;
}

}  // namespace

std::string ProgramTextOf(std::string_view utf8) {
  const std::optional<std::wstring> wide = Utf16Of(utf8, 0);
  return wide ? AnsiOf(std::move(*wide)).text : std::string();
}

std::string ProgramUrlOf(std::string_view utf8) {
  return PercentEscaped(utf8, [](unsigned char byte) { return byte < 0x80; });
}

std::optional<std::string> ProgramPathOf(std::string_view utf8_path) {
  const std::optional<std::wstring> wide = Utf16Of(utf8_path, MB_ERR_INVALID_CHARS);
  if (!wide) return std::nullopt;
  AnsiText ansi = AnsiOf(std::move(*wide));
  if (!ansi.exact) return std::nullopt;
  return std::move(ansi.text);
}

}  // namespace platform
