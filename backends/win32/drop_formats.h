#pragma once

// What a drag carries on Windows, in the clipboard formats of the system and
// of the browsers, read as the MIME formats the dialog takes drops of.
#include <windows.h>

#include <objidl.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "types/drop_data.h"

namespace platform::win32 {

// Those of `mime_types` that the drag offers, each from the first source it
// has: the format of that very name (browsers and Wine register
// "text/x-moz-url" so), then the system's own: "text/uri-list" from the
// shell's files or the browsers' URL, "text/html" from "HTML Format".
DropData ReadDropData(IDataObject& data, const std::vector<std::string>& mime_types);

// A file's path as a "file:" URI, its characters other than unreserved ones
// and separators percent-escaped in UTF-8; a share's path names its host.
std::string FileUriOf(std::wstring_view path);

// The shell's dropped files (a DROPFILES block, wide or narrow) as
// "text/uri-list"; nothing when the block is malformed.
std::optional<std::string> UriListOfDroppedFiles(std::string_view block);

// The fragment of "HTML Format": the bytes its header's StartFragment and
// EndFragment offsets mark, else those of StartHTML and EndHTML.
std::optional<std::string> FragmentOfClipboardHtml(std::string_view clipboard_html);

}  // namespace platform::win32
