#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "os/text_form.h"

// The system's wide characters beside the program's strings in the ANSI code
// page, keeping in the text's form what the code page lacks, and beside what
// comes from outside in UTF-8.
namespace platform::win32 {

// The wide text in the ANSI code page; in HTML and a URL a character the
// code page lacks is written in the form's way, in plain text as "?".
std::string AnsiOfWide(std::wstring_view wide, TextForm form);

// The wide text in the ANSI code page only when the code page spells every
// character of it as itself, with no "?" and no look-alike.
std::optional<std::string> ExactAnsiOfWide(std::wstring_view wide);

// The ANSI text in wide characters, with the references or escapes that
// AnsiOfWide writes for characters the code page lacks shown as those
// characters again: what a user shows and puts back untouched is the same
// bytes. Any other reference or escape is shown as it is written.
std::wstring WideOfAnsi(std::string_view ansi, TextForm form = TextForm::kPlain);

std::string Utf8OfWide(std::wstring_view wide);

// UTF-8 in wide characters; a byte that is not UTF-8 becomes U+FFFD.
std::wstring WideOfUtf8(std::string_view utf8);

// The same, only when every byte is UTF-8.
std::optional<std::wstring> ExactWideOfUtf8(std::string_view utf8);

}  // namespace platform::win32
