#pragma once

#include "page/page_inputs.h"

namespace orlenta {

// The generate command's work between its confirmation and its completion
// box, the same for the window and the command line: writes the page for the
// record's output folder and closes it, which puts it in place of the old
// one, so that an error while it goes out comes before any report of
// success, and leaves the old page whole. Fills each empty display name in
// the record with its URL. Throws CFileException with the page path.
void GenerateDeskPage(const PageInputs& inputs);

}  // namespace orlenta
