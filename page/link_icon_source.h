#pragma once

#include <string>
#include <string_view>

namespace orlenta {

// Where a link's icon on the page comes from, escaped for its attribute: the
// slot's own icon when it is one (IsLinkIcon), else the site's
// "/favicon.ico" for an http or https URL, from its scheme, host and port
// alone; empty for any other link, which shows no icon.
std::string LinkIconSource(std::string_view url, std::string_view own_icon);

}  // namespace orlenta
