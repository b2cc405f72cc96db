#pragma once

#include <ostream>

namespace bench {

// A browser's bookmarks export of `count` bookmarks: folders of 100, each
// bookmark with dates and an icon, titles with references and Japanese
// text, one smart entry per folder.
void WriteBookmarksExport(std::ostream& out, int count);

}  // namespace bench
