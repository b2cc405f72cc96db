// Core costs: what a start reads of the settings file, what a close writes,
// writing the page. Baselines measured in the same run: a plain read and a
// plain rewrite of the same settings file, and a plain write of the page's
// size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "os/profile.h"
#include "page/desk_page.h"
#include "settings/settings_store.h"

namespace {

using orlenta::SettingsRecord;

// Every key set, every string value 4095 bytes long.
SettingsRecord LongRecord() {
  const std::string long_value(4095, 'x');
  SettingsRecord record;
  record.font_size = 5;
  for (int i = 0; i < orlenta::kLinkSlotCount; ++i) {
    record.urls[i] = long_value;
    record.names[i] = long_value;
  }
  record.hover_color = record.back_color = record.link_color = record.visited_color =
      record.active_color = long_value;
  record.save_folder = long_value;
  return record;
}

SettingsRecord TypicalRecord() {
  SettingsRecord record;
  record.font_size = 5;
  for (int i = 0; i < orlenta::kLinkSlotCount; ++i) {
    record.urls[i] = "https://www.example.org/section/" + std::to_string(i) + "/index.html";
    record.names[i] = "よく使うリンク " + std::to_string(i);
  }
  record.hover_color = "FF0000";
  record.back_color = "FFFFFF";
  record.link_color = "0000FF";
  record.visited_color = "00FFFF";
  record.active_color = "000000";
  return record;
}

// A scratch folder under `parent`: /dev/shm takes the disk flush out of the
// figures, the build folder puts it in.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "orlenta-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const char* name) const { return (path_ / name).string(); }
  std::string Folder() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path MemoryBackedParent() {
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                   : std::filesystem::temp_directory_path();
}

platform::ProfileFile FullProfile(const ScratchFolder& folder) {
  platform::ProfileFile profile(folder.File("orlenta.ini"));
  (void)orlenta::WriteAllGroups(profile, LongRecord(), {.style_sheet = true});
  (void)orlenta::WriteFontFace(profile, "ＭＳ 明朝");
  return profile;
}

std::string ReadWhole(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string bytes(std::filesystem::file_size(path), '\0');
  benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return bytes;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// A settings file of about `bytes` bytes whose first section is another
// program's, before the program's own five sections with typical values.
platform::ProfileFile SharedProfile(const ScratchFolder& folder, std::size_t bytes) {
  const std::string path = folder.File("shared.ini");
  std::string text = "[ANOTHER PROGRAM]\r\n";
  for (int line = 0; text.size() < bytes; ++line) {
    text += "entry" + std::to_string(line) + "=C:\\Users\\u\\Documents\\file" +
            std::to_string(line) + ".txt\r\n";
  }
  WriteWhole(path, text);
  platform::ProfileFile profile(path);
  (void)orlenta::WriteAllGroups(profile, TypicalRecord(), {.style_sheet = true});
  (void)orlenta::WriteFontFace(profile, "ＭＳ 明朝");
  return profile;
}

// 130 KB, 1 MB and 50 MB.
void SettingsSizes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t bytes : {130'000, 1'000'000, 50'000'000}) benchmark->Arg(bytes);
}

void BM_BaselineReadSettingsFile(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const platform::ProfileFile profile = SharedProfile(folder, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(profile.path()));
}
BENCHMARK(BM_BaselineReadSettingsFile)->Apply(SettingsSizes);

// All a start reads: the record, the style-sheet flag and the font face.
void BM_LoadSettings(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const platform::ProfileFile profile = SharedProfile(folder, state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(orlenta::ReadStoredSettings(profile, "/home/u/"));
  }
}
BENCHMARK(BM_LoadSettings)->Apply(SettingsSizes);

// A plain rewrite: the file read and written back whole, in place.
void BM_BaselineRewriteSettingsFile(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const platform::ProfileFile profile = SharedProfile(folder, state.range(0));
  for (auto _ : state) WriteWhole(profile.path(), ReadWhole(profile.path()));
}
BENCHMARK(BM_BaselineRewriteSettingsFile)->Apply(SettingsSizes);

// What a close writes, as one atomic replace of the file.
void BM_SaveAtClose(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const platform::ProfileFile profile = SharedProfile(folder, state.range(0));
  SettingsRecord record = TypicalRecord();
  for (auto _ : state) {
    record.font_size = record.font_size == 5 ? 6 : 5;
    benchmark::DoNotOptimize(orlenta::WriteAllGroups(profile, record, {.style_sheet = true}));
  }
}
BENCHMARK(BM_SaveAtClose)->Apply(SettingsSizes);

// The same on the build folder's disk, flushes and all.
void BM_SaveAtClose_OnDisk(benchmark::State& state) {
  ScratchFolder folder(std::filesystem::current_path());
  const platform::ProfileFile profile = FullProfile(folder);
  SettingsRecord record = LongRecord();
  for (auto _ : state) {
    record.font_size = record.font_size == 5 ? 6 : 5;
    benchmark::DoNotOptimize(orlenta::WriteAllGroups(profile, record, {.style_sheet = true}));
  }
}
BENCHMARK(BM_SaveAtClose_OnDisk);

void BM_BaselineWritePageSizedFile(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const std::string bytes(2200, 'x');
  for (auto _ : state) {
    std::FILE* file = std::fopen(folder.File("desk.htm").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
}
BENCHMARK(BM_BaselineWritePageSizedFile);

void BM_WriteDeskPage(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const SettingsRecord typical = TypicalRecord();
  for (auto _ : state) {
    SettingsRecord record = typical;
    CStdioFile page = orlenta::OpenDeskPage(folder.Folder());
    orlenta::WriteDeskPage(
        page, {.record = record, .options = {.style_sheet = true}, .font_face = "ＭＳ 明朝"});
    page.Close();
  }
}
BENCHMARK(BM_WriteDeskPage);

}  // namespace

BENCHMARK_MAIN();
