#pragma once

namespace platform {

// What a text is, which tells how a character the ANSI code page lacks is
// kept in it: as "?" in plain text, as a numeric character reference
// ("&#8364;") in HTML, percent-escaped in UTF-8 ("%E2%82%AC") in a URL, as a
// browser sends it. Where the code page has every character, as UTF-8 does,
// the three are the same.
enum class TextForm { kPlain, kHtml, kUrl };

}  // namespace platform
