#pragma once

#include <cstddef>
#include <string>

namespace orlenta {

// At most `limit` bytes from the start of a dropped file, named by its path
// in UTF-8. Only a regular file is read, so a drop never waits on a FIFO or a
// device; a folder or any other kind of file is refused as access denied, a
// name the system's code page cannot spell as a bad path. Throws
// CFileException with the path, as the program's text, when the file cannot
// be read.
std::string ReadDroppedFile(const std::string& path, std::size_t limit);

}  // namespace orlenta
