#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's strings are in the ANSI code page, which on POSIX is UTF-8
// and on Windows may be Shift-JIS. Text in UTF-8 (what arrives from outside:
// a drag, the files it names; and the program's own texts) enters them here,
// and a program string enters a message here.
namespace platform {

// Text to show or store. A character the code page lacks becomes "?", and so
// does a byte that is not UTF-8.
std::string ProgramTextOf(std::string_view utf8);

// HTML, a dropped title as a name holds it: a character the code page lacks
// becomes a numeric character reference, which the page shows as it.
std::string ProgramHtmlOf(std::string_view utf8);

// A URL, every byte of it kept: on Windows each byte from 0x80 up is
// percent-escaped, since a browser would send the query of a Shift-JIS URL
// re-encoded in the page's encoding, and the page is to ask for exactly what
// the drag source named. ASCII, an existing escape too, stays as it is.
std::string ProgramUrlOf(std::string_view utf8);

// The text only when the code page spells it exactly: a file path, which a
// stand-in would make name another file.
std::optional<std::string> ExactProgramTextOf(std::string_view utf8);

// A program string in UTF-8, as the program's own texts are: a path or a
// name inside a message.
std::string Utf8OfProgramText(std::string_view program_text);

}  // namespace platform
