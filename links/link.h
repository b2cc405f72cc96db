#pragma once

#include <string>
#include <string_view>

namespace orlenta {

// A link from outside the program, ready for a slot: its URL and its title,
// which may be empty, in the forms the page writes as they stand. The title
// is HTML that shows the text the source gave; the URL cannot leave the
// page's attribute. Both fit on one line of the settings file.
struct Link {
  std::string url;
  std::string title;
  // The icon that came with it, as the source gave it (a bookmarks file's
  // ICON attribute), or empty; not yet judged fit for the page.
  std::string icon;

  friend bool operator==(const Link&, const Link&) = default;
};

// A link from a URL and a title as they were found, taken as text: the URL
// without the tabs and line breaks a URL never holds and without blanks and
// control characters at its ends, escaped for its attribute; the title on
// one line, escaped as HTML.
Link MakeLink(std::string_view url, std::string_view title);

}  // namespace orlenta
