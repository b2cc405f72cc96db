/*
 * Hands every string back as a copy of its bytes, unchecked: bytes that are not UTF-8 pass through
 * too, and the exact conversion always gives a text.
 */
#include "os/program_text.h"

namespace platform {

// The program's strings are UTF-8 here already.

std::string ProgramTextOf(std::string_view utf8) { return std::string(utf8); }

std::string ProgramHtmlOf(std::string_view utf8) { return std::string(utf8); }

std::string ProgramUrlOf(std::string_view utf8) { return std::string(utf8); }

std::optional<std::string> ExactProgramTextOf(std::string_view utf8) { return std::string(utf8); }

std::string Utf8OfProgramText(std::string_view program_text) { return std::string(program_text); }

}  // namespace platform
