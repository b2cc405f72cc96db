#include "links/dropped_file.h"

#include <optional>
#include <utility>

#include "os/file_bytes.h"
#include "os/file_exception.h"
#include "os/program_text.h"

namespace orlenta {

std::string ReadDroppedFile(const std::string& path, std::size_t limit) {
  // A name the code page cannot spell names no file the program can open.
  const std::optional<std::string> program_path = platform::ExactProgramTextOf(path);
  if (!program_path) {
    throw CFileException(CFileException::badPath, platform::ProgramTextOf(path));
  }
  platform::FileBytes file;
  if (const std::error_code error = file.Read(*program_path, limit)) {
    throw CFileException(CFileException::OpenErrorToCause(error.value()), *program_path);
  }
  return std::move(file).TakeText();
}

}  // namespace orlenta
