#pragma once

#include <string_view>

#include "os/file_exception.h"
#include "types/window_types.h"

// A modal message box captioned with the application's display name, its
// text in UTF-8. A box that names no icon gets the exclamation icon. Returns
// the answer.
int AfxMessageBox(std::string_view text, UINT flags = MB_OK);

// The framework's report of a file exception that left a handler: a stop box
// with the cause's message.
void ReportFileException(const CFileException& error);
