#include <windows.h>

#include "os/executable_path.h"

namespace platform {

// The path is in the ANSI code page and may be longer than MAX_PATH: the
// buffer grows until the whole path fits.
std::string ExecutablePath() {
  std::string path(MAX_PATH, '\0');
  while (true) {
    const DWORD length =
        ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "orlenta.exe";
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace platform
