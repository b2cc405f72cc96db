#include "links/dropped_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/os/file_exception.h"

namespace orlenta {

std::string ReadDroppedFile(const std::string& path, std::size_t limit) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
  if (!file) throw CFileException(CFileException::OpenErrorToCause(errno), path);
  std::string bytes;
  bytes.reserve(std::min<std::uintmax_t>(std::filesystem::file_size(path, error), limit));
  char buffer[64 * 1024];
  while (bytes.size() < limit) {
    const std::size_t got =
        std::fread(buffer, 1, std::min(sizeof buffer, limit - bytes.size()), file.get());
    bytes.append(buffer, got);
    if (got == 0) break;
  }
  if (std::ferror(file.get())) throw CFileException(CFileException::OpenErrorToCause(errno), path);
  return bytes;
}

}  // namespace orlenta
