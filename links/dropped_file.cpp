#include "links/dropped_file.h"

#include "platform/os/file_bytes.h"
#include "platform/os/file_exception.h"

namespace orlenta {

std::string ReadDroppedFile(const std::string& path, std::size_t limit) {
  platform::FileBytes file;
  if (const std::error_code error = file.Read(path, limit)) {
    throw CFileException(CFileException::OpenErrorToCause(error.value()), path);
  }
  return std::string(file.text());
}

}  // namespace orlenta
