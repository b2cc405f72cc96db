#pragma once

#include <string>
#include <string_view>

// Text and attribute values of HTML, as bookmarks files and dragged
// fragments carry them.
namespace orlenta::html {

// Replaces the character references: "&name;" for the entities of HTML 4.01
// and "&apos;", "&#decimal;" and "&#xhex;". A named reference needs its
// semicolon, so "&copy=2" in a query stays as it is; a numeric one may lack
// it. An unknown name is kept as written; a number that names no character
// becomes the replacement character.
std::string DecodeCharacterReferences(std::string_view text);

// HTML that a browser shows as the text itself, in a page's text or inside a
// quoted attribute: "&", "<", ">" and the quotation mark as references.
std::string EscapeText(std::string_view text);

// Text as a browser shows it on one line: each run of ASCII white space as
// one space, none at either end.
std::string CollapseWhitespace(std::string_view text);

// Whether `text` equals `lower_case`, ignoring the case of ASCII letters.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower_case);
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view lower_case);

bool IsAsciiWhitespace(char c);

}  // namespace orlenta::html
