#pragma once

#include "page/page_inputs.h"

namespace orlenta {

// The generate command's work between its confirmation and its completion
// box, the same for the window and the command line: creates the page in the
// record's output folder, writes it, and closes it, so that an error while
// the last text goes out comes before any report of success. Fills each
// empty display name in the record with its URL. Throws CFileException with
// the page path; a failed open writes nothing.
void GenerateDeskPage(const PageInputs& inputs);

}  // namespace orlenta
