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

#include "links/bookmarks_file.h"
#include "links/dropped_file.h"

namespace {

constexpr int kBookmarkCount = 10000;
constexpr int kBookmarksPerFolder = 100;

// A favicon as browsers embed it: a small PNG in base64, some 700 bytes.
std::string IconAttribute() {
  std::string base64;
  for (int i = 0; i < 700; ++i)
    base64 += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123"[i % 56];
  return R"( ICON_URI="https://example.org/favicon.ico" ICON="data:image/png;base64,)" + base64 +
         "\"";
}

// Folders of 100 bookmarks, each with dates and an icon, titles with
// references and Japanese text, one smart entry per folder.
std::string BookmarksFile() {
  const std::string icon = IconAttribute();
  std::string text =
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
      "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks Menu</H1>\n\n<DL><p>\n";
  for (int i = 0; i < kBookmarkCount; ++i) {
    const std::string n = std::to_string(i);
    if (i % kBookmarksPerFolder == 0) {
      if (i > 0) text += "    </DL><p>\n";
      text += "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\">フォルダ " + n +
              "</H3>\n    <DL><p>\n"
              "        <DT><A HREF=\"place:sort=8&amp;maxResults=10\">Most Visited</A>\n";
    }
    text += "        <DT><A HREF=\"https://www" + n + ".example.org/articles/" + n +
            "?ref=bookmarks&amp;lang=ja\" ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\"" +
            icon + ">記事 " + n + " &ndash; Tom &amp; Jerry&#39;s &quot;news&quot;</A>\n";
  }
  return text + "    </DL><p>\n</DL>\n";
}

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
    std::ofstream(path_, std::ios::binary) << BookmarksFile();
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
    const auto links =
        orlenta::ReadBookmarksFile(orlenta::ReadDroppedFile(path_, std::string::npos));
    if (!links || links->size() != kBookmarkCount) state.SkipWithError("wrong bookmark count");
    benchmark::DoNotOptimize(links);
  }
}

}  // namespace

BENCHMARK_MAIN();
