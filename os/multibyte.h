#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The ANSI code pages the program's byte strings may be in.
enum class CodePage { kUtf8 = 65001, kShiftJis = 932 };

// The code page of files and strings on this system: UTF-8 on POSIX, the
// system's ANSI code page on Windows.
CodePage AnsiCodePage();

// Length in bytes of the character that starts at `pos`. A malformed or cut-off
// sequence counts as one single-byte character, so every walk terminates.
std::size_t CharacterLengthAt(std::string_view text, std::size_t pos, CodePage code_page);

// Reverses by characters: a multibyte character stays whole, its bytes in order.
std::string ReverseCharacters(std::string_view text, CodePage code_page);

// Lower-cases by characters: ASCII capitals, and the full-width Latin, Greek and
// Cyrillic capitals; everything else, and every byte inside another character,
// stays as it is.
std::string LowerCharacters(std::string_view text, CodePage code_page);

// True when the last character of `text` is the single-byte `c` standing alone,
// not the trail byte of a double-byte character.
bool EndsWithSingleByte(std::string_view text, char c, CodePage code_page);

// Where the file name of `path` starts: after its last "\" or "/" standing
// alone as a character, so that a Shift-JIS trail byte 0x5C is never taken for
// a separator; 0 when there is none.
std::size_t FileNameStart(std::string_view path, CodePage code_page);

}  // namespace platform
