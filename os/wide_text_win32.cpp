#include "os/wide_text_win32.h"

#include <windows.h>

#include <optional>

#include "os/percent_escape.h"

namespace platform::win32 {
namespace {

bool IsHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F'); }

int HexValue(wchar_t c) { return c <= L'9' ? c - L'0' : c - L'A' + 10; }

// The character in the ANSI code page; nothing when the code page lacks it,
// or would stand a look-alike in for it.
std::optional<std::string> AnsiOfCharacter(std::wstring_view character) {
  // A UTF-8 code page spells every character, and takes neither the flag nor
  // a default character.
  const bool utf8 = ::GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  char bytes[8];
  BOOL used_default = FALSE;
  const int length = ::WideCharToMultiByte(CP_ACP, flags, character.data(),
                                           static_cast<int>(character.size()), bytes, sizeof bytes,
                                           utf8 ? nullptr : "?", utf8 ? nullptr : &used_default);
  if (length == 0 || used_default) return std::nullopt;
  return std::string(bytes, static_cast<std::size_t>(length));
}

std::wstring WideOfCodePoint(char32_t code_point) {
  if (code_point < 0x10000) return std::wstring(1, static_cast<wchar_t>(code_point));
  code_point -= 0x10000;
  return {static_cast<wchar_t>(0xD800 + (code_point >> 10)),
          static_cast<wchar_t>(0xDC00 + (code_point & 0x3FF))};
}

// One character from `at`: a surrogate pair whole, anything else one unit.
std::wstring_view CharacterAt(std::wstring_view wide, std::size_t at) {
  const bool pair =
      at + 1 < wide.size() && IS_HIGH_SURROGATE(wide[at]) && IS_LOW_SURROGATE(wide[at + 1]);
  return wide.substr(at, pair ? 2 : 1);
}

// How `form` writes a character the code page lacks. A lone surrogate is no
// character at all.
std::string Kept(std::wstring_view character, TextForm form) {
  const bool pair = character.size() == 2;
  if (!pair && (IS_HIGH_SURROGATE(character[0]) || IS_LOW_SURROGATE(character[0]))) return "?";
  switch (form) {
    case TextForm::kHtml: {
      const char32_t code_point =
          pair ? 0x10000 + ((character[0] - 0xD800) << 10) + (character[1] - 0xDC00) : character[0];
      return "&#" + std::to_string(code_point) + ";";
    }
    case TextForm::kUrl:
      return PercentEscaped(Utf8OfWide(character), [](unsigned char) { return false; });
    case TextForm::kPlain:
      break;
  }
  return "?";
}

bool CodePageLacks(char32_t code_point) { return !AnsiOfCharacter(WideOfCodePoint(code_point)); }

// A reference "&#decimal;" as AnsiOfWide writes it, at `pos`: its character
// and length.
std::optional<std::pair<char32_t, std::size_t>> ReferenceAt(std::wstring_view text,
                                                            std::size_t pos) {
  if (text.substr(pos, 2) != L"&#") return std::nullopt;
  std::size_t end = pos + 2;
  char32_t value = 0;
  for (; end < text.size() && text[end] >= L'0' && text[end] <= L'9' && end < pos + 10; ++end) {
    value = value * 10 + static_cast<char32_t>(text[end] - L'0');
  }
  const bool written_so = end > pos + 2 && text[pos + 2] != L'0' && end < text.size() &&
                          text[end] == L';' && value <= 0x10FFFF &&
                          (value < 0xD800 || value > 0xDFFF);
  if (!written_so) return std::nullopt;
  return std::pair{value, end + 1 - pos};
}

// The bytes of "%XX" escapes, upper-case as AnsiOfWide writes them, from `pos`.
std::string EscapedBytesAt(std::wstring_view text, std::size_t pos) {
  std::string bytes;
  while (pos + 2 < text.size() && text[pos] == L'%' && IsHexDigit(text[pos + 1]) &&
         IsHexDigit(text[pos + 2])) {
    bytes += static_cast<char>(HexValue(text[pos + 1]) * 16 + HexValue(text[pos + 2]));
    pos += 3;
  }
  return bytes;
}

// The one character a UTF-8 sequence at the start of `bytes` spells, beyond
// ASCII, and its length; nothing for anything else.
std::optional<std::pair<char32_t, std::size_t>> Utf8CharacterAt(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || bytes.size() < length) return std::nullopt;
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::pair{value, length};
}

// The character that the text at `pos` keeps for the code page, and its
// length there; nothing when it is none.
std::optional<std::pair<char32_t, std::size_t>> KeptCharacterAt(std::wstring_view text,
                                                                std::size_t pos, TextForm form) {
  std::optional<std::pair<char32_t, std::size_t>> found;
  if (form == TextForm::kHtml) found = ReferenceAt(text, pos);
  if (form == TextForm::kUrl && text[pos] == L'%') {
    if ((found = Utf8CharacterAt(EscapedBytesAt(text, pos)))) found->second *= 3;
  }
  if (!found || !CodePageLacks(found->first)) return std::nullopt;
  return found;
}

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

}  // namespace

std::string AnsiOfWide(std::wstring_view wide, TextForm form) {
  std::string ansi;
  for (std::size_t i = 0; i < wide.size();) {
    const std::wstring_view character = CharacterAt(wide, i);
    i += character.size();
    const std::optional<std::string> bytes = AnsiOfCharacter(character);
    ansi += bytes ? *bytes : Kept(character, form);
  }
  return ansi;
}

std::optional<std::string> ExactAnsiOfWide(std::wstring_view wide) {
  std::string ansi;
  for (std::size_t i = 0; i < wide.size();) {
    const std::wstring_view character = CharacterAt(wide, i);
    i += character.size();
    const std::optional<std::string> bytes = AnsiOfCharacter(character);
    if (!bytes) return std::nullopt;
    ansi += *bytes;
  }
  return ansi;
}

std::wstring WideOfAnsi(std::string_view ansi, TextForm form) {
  std::wstring wide(ansi.size(), L'\0');
  if (!ansi.empty()) {
    wide.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(),
                              static_cast<int>(wide.size()))));
  }
  if (form == TextForm::kPlain) return wide;
  std::wstring shown;
  for (std::size_t i = 0; i < wide.size();) {
    if (const auto kept = KeptCharacterAt(wide, i, form)) {
      shown += WideOfCodePoint(kept->first);
      i += kept->second;
    } else {
      shown += wide[i++];
    }
  }
  return shown;
}

std::string Utf8OfWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring WideOfUtf8(std::string_view utf8) { return Utf16Of(utf8, 0).value_or(L""); }

std::optional<std::wstring> ExactWideOfUtf8(std::string_view utf8) {
  return Utf16Of(utf8, MB_ERR_INVALID_CHARS);
}

}  // namespace platform::win32
