// Core costs: loading the record, saving both groups, writing the page.
// Baselines measured in the same run: one plain read of the settings file and
// one plain write of the page's size.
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
  const SettingsRecord record = LongRecord();
  (void)orlenta::WriteLinkGroup(profile, record);
  (void)orlenta::WriteStyleGroup(profile, record);
  (void)orlenta::WriteStyleSheetFlag(profile, true);
  (void)orlenta::WriteFontFace(profile, "ＭＳ 明朝");
  return profile;
}

void BM_BaselineReadSettingsFile(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const platform::ProfileFile profile = FullProfile(folder);
  for (auto _ : state) {
    std::FILE* file = std::fopen(profile.path().c_str(), "rb");
    std::string bytes(std::filesystem::file_size(profile.path()), '\0');
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
  }
}
BENCHMARK(BM_BaselineReadSettingsFile);

void BM_LoadSettings(benchmark::State& state) {
  ScratchFolder folder(MemoryBackedParent());
  const platform::ProfileFile profile = FullProfile(folder);
  for (auto _ : state) {
    SettingsRecord record;
    orlenta::LoadSettings(profile, "/home/u/", record);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_LoadSettings);

void SaveBothGroups(benchmark::State& state, const std::filesystem::path& parent) {
  ScratchFolder folder(parent);
  const platform::ProfileFile profile = FullProfile(folder);
  SettingsRecord record = LongRecord();
  for (auto _ : state) {
    record.font_size = record.font_size == 5 ? 6 : 5;
    benchmark::DoNotOptimize(orlenta::WriteLinkGroup(profile, record));
    benchmark::DoNotOptimize(orlenta::WriteStyleGroup(profile, record));
  }
}

void BM_SaveBothGroups_NoDiskFlush(benchmark::State& state) {
  SaveBothGroups(state, MemoryBackedParent());
}
BENCHMARK(BM_SaveBothGroups_NoDiskFlush);

void BM_SaveBothGroups_OnDisk(benchmark::State& state) {
  SaveBothGroups(state, std::filesystem::current_path());
}
BENCHMARK(BM_SaveBothGroups_OnDisk);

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
