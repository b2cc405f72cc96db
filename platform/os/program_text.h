#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text from outside the program, which arrives in UTF-8 (what a drag carries,
// the files it names), as the program's own strings hold it: in the ANSI code
// page, which on POSIX is UTF-8 and on Windows may be Shift-JIS.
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

// A file path as the system's file functions take it; nothing when the code
// page cannot spell it exactly, since a stand-in would name another file.
std::optional<std::string> ProgramPathOf(std::string_view utf8_path);

}  // namespace platform
