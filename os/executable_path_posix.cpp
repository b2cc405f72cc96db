/*
 * Reads the executable's path from /proc, or gives a bare name when that fails.
 */
#include "os/executable_path.h"

#include <filesystem>

namespace platform {

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("orlenta") : path.string();
}

}  // namespace platform
