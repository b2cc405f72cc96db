/*
 * Converts ANSI to UTF-16 and UTF-16 to UTF-8, answering empty text at once because the system
 * calls reject a length of 0.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace platform::win32 {

std::wstring WideOfAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  // An ANSI character has at least as many bytes as UTF-16 units, so this size suffices for a
  // single call; two Shift-JIS bytes, for example, shrink to one unit.
  std::wstring wide(ansi.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(),
                            static_cast<int>(wide.size()))));
  return wide;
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

}  // namespace platform::win32
