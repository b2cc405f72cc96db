#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::qt {

// The bytes that the drag source of the X drag in progress gives for a MIME
// type, asked of it over a connection of our own; nothing when there is no
// drag source, it does not offer that type, or it does not answer at once.
// Qt's own reading hands "text/x-moz-url" over as its URL alone, without the
// title that follows it. Only for a drag from another program: the toolkit
// would answer one from this program only once the caller has returned.
std::optional<std::string> XDragData(std::string_view mime_type);

}  // namespace platform::qt
