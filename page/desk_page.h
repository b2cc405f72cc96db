#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "os/file.h"
#include "page/page_inputs.h"

namespace orlenta {

// The folder immediately followed by "desk.htm"; no separator is inserted.
std::string DeskPagePath(std::string_view output_folder);

// "1" to "7" for those sizes, empty for every other.
std::string FontSizeText(std::int32_t font_size);

// Opens the page in the output folder for writing it whole: an existing page
// stays as it is until the new one is closed, complete. Throws
// CFileException with the page path; a failed open writes nothing.
CStdioFile OpenDeskPage(std::string_view output_folder);

// Writes the whole page. Fills each empty display name in the record with its
// URL before the link lines are written; the controls are not touched.
void WriteDeskPage(CStdioFile& page, const PageInputs& inputs);

}  // namespace orlenta
