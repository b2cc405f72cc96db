#pragma once

#include <optional>
#include <string_view>

#include "links/link.h"

namespace orlenta {

// Whether the file's name says it is a shortcut: ".desktop" or ".url".
bool IsShortcutFileName(std::string_view path);

// The link a shortcut file holds: a desktop entry of type Link (".desktop"),
// titled by its name, or an Internet shortcut (".url"), titled by its file
// name. Nothing for any other file, or for a shortcut to no address.
std::optional<Link> ReadShortcutFile(std::string_view path, std::string_view contents);

}  // namespace orlenta
