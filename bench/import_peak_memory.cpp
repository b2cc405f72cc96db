// The peak memory of a bookmarks import, as the window does one, in a process
// of its own so that nothing else counts:
//   import_peak_memory write COUNT FILE   writes an export of COUNT bookmarks
//   import_peak_memory import FILE        imports it; prints the peak and the size
//   import_peak_memory idle               prints the peak of a process that does nothing
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/bookmarks_export.h"
#include "links/bookmarks_file.h"
#include "links/dropped_file.h"

namespace {

constexpr std::size_t kSlotCount = 13;

long PeakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && argc == 4) {
    std::ofstream file(argv[3], std::ios::binary);
    bench::WriteBookmarksExport(file, std::atoi(argv[2]));
    return file ? 0 : 1;
  }
  if (mode == "import" && argc == 3) {
    const auto bookmarks = orlenta::ReadBookmarksFile(
        orlenta::ReadDroppedFile(argv[2], std::string::npos), kSlotCount);
    if (!bookmarks) return 1;
    std::printf("%ld %ju\n", PeakKilobytes(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(argv[2])));
    return 0;
  }
  if (mode == "idle" && argc == 2) {
    std::printf("%ld\n", PeakKilobytes());
    return 0;
  }
  std::fputs("usage: import_peak_memory write COUNT FILE | import FILE | idle\n", stderr);
  return 2;
}
