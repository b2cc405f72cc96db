#pragma once

#include <cstddef>
#include <string>

namespace orlenta {

// At most `limit` bytes from the start of a dropped file. Anything but a
// regular file (a folder, a FIFO, a device) reads as empty, so a drop never
// waits on it. Throws CFileException with the path when the file cannot be
// opened or read.
std::string ReadDroppedFile(const std::string& path, std::size_t limit);

}  // namespace orlenta
