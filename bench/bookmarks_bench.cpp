// Importing a bookmarks file of 10,000 bookmarks as a browser exports it, as
// a drop reads and parses it, against a plain read of the same file measured
// in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bookmarks_export.h"
#include "links/bookmarks_file.h"
#include "links/dropped_file.h"

namespace {

constexpr int kBookmarkCount = 10000;
// The most an import places: one link a slot.
constexpr std::size_t kSlotCount = 13;
std::filesystem::path MemoryBackedFolder() {
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                   : std::filesystem::temp_directory_path();
}

// The file in a memory-backed folder, so that the disk stays out of the figures.
class BookmarksFixture : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& /*state*/) override {
    std::string pattern = (MemoryBackedFolder() / "orlenta-bench-XXXXXX.html").string();
    const int fd = ::mkstemps(pattern.data(), 5);
    path_ = pattern;
    std::ofstream file(path_, std::ios::binary);
    bench::WriteBookmarksExport(file, kBookmarkCount);
    ::close(fd);
  }
  void TearDown(benchmark::State& state) override {
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path_));
    std::filesystem::remove(path_);
  }

 protected:
  std::string PlainRead() const {
    std::FILE* file = std::fopen(path_.c_str(), "rb");
    std::string bytes(std::filesystem::file_size(path_), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
  }

  std::string path_;
};

BENCHMARK_F(BookmarksFixture, BM_BaselineReadBookmarksFile)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PlainRead());
}

BENCHMARK_F(BookmarksFixture, BM_ImportBookmarksFile)(benchmark::State& state) {
  for (auto _ : state) {
    const auto bookmarks =
        orlenta::ReadBookmarksFile(orlenta::ReadDroppedFile(path_, std::string::npos), kSlotCount);
    if (!bookmarks || bookmarks->links.size() + bookmarks->beyond != kBookmarkCount) {
      state.SkipWithError("wrong bookmark count");
    }
    benchmark::DoNotOptimize(bookmarks);
  }
}

}  // namespace

BENCHMARK_MAIN();
