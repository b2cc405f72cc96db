#pragma once

#include <string>
#include <string_view>

namespace orlenta {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of a code point; a surrogate or a value beyond
// Unicode is appended as the replacement character.
void AppendUtf8(std::string& text, char32_t code_point);

enum class ByteOrder { kLittleEndian, kBigEndian };

// UTF-16 bytes as UTF-8. An unpaired surrogate, or an odd last byte, becomes
// the replacement character.
std::string Utf16ToUtf8(std::string_view bytes, ByteOrder order);

}  // namespace orlenta
