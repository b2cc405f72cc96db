#pragma once

#include <string>
#include <string_view>

// URLs from outside the program as the page will hold them: written into
// HREF="…" as they stand, and read by a browser after it has decoded the
// attribute's character references.
namespace orlenta {

// The URL with each character that a URL never holds as it stands
// percent-escaped: the quotation mark, "<", ">", the backtick, the space and
// the control characters, NUL among them. It then stays inside its
// attribute, and on its line of the settings file whole. Existing escapes
// and every other byte are kept.
std::string EscapeUrlForAttribute(std::string_view url);

// Whether a browser opening the page would read the URL as a "javascript:",
// "vbscript:" or "data:" URL, which run or show what the link's source chose
// instead of going to a page: judged after every character reference is
// decoded, as often as one hides another, and with blanks and control
// characters ignored, so that no spelling smuggles one through. A URL that
// hides references deeper than any real one counts as one.
bool IsScriptUrl(std::string_view url);

}  // namespace orlenta
