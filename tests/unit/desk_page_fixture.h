/*
 * Gives the page tests a common start: an example record, a way to get a file error as a value,
 * and a fixture that writes a page into a temporary folder and returns its bytes. Generate hands
 * its flag on to GenerateWith, which opens, writes, closes and reads back. The record goes in by
 * reference because writing the page fills its empty display names.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "os/file_exception.h"
#include "page/desk_page.h"
#include "support/temp_dir.h"

namespace testing_support {

inline constexpr std::string_view kFace = "ＭＳ 明朝";

// Background FFFFFF, link 0000FF, visited 00FFFF, active 000000, hover FF0000,
// size 5; slot 2 has a URL and no display name, every other slot is empty.
inline orlenta::SettingsRecord ExampleRecord() {
  orlenta::SettingsRecord record;
  record.font_size = 5;
  record.back_color = "FFFFFF";
  record.link_color = "0000FF";
  record.visited_color = "00FFFF";
  record.active_color = "000000";
  record.hover_color = "FF0000";
  record.urls[1] = R"(C:\memo.txt)";
  return record;
}

// Only a CFileException becomes a value; another exception passes on to the test. An action that
// ends normally gives nullopt.
template <typename Action>
std::optional<CFileException> FileErrorOf(Action action) {
  try {
    action();
  } catch (const CFileException& error) {
    return error;
  }
  return std::nullopt;
}

class DeskPageTest : public testing::Test {
 protected:
  // The page name is appended without a separator, so the folder must end in one.
  std::string Folder() const { return dir_.File(""); }
  std::string PagePath() const { return dir_.File("desk.htm"); }

  std::string Generate(orlenta::SettingsRecord& record, bool style_sheet,
                       std::string_view face = kFace) {
    return GenerateWith(record, {.style_sheet = style_sheet}, face);
  }

  std::string GenerateWith(orlenta::SettingsRecord& record, const orlenta::PageOptions& options,
                           std::string_view face = kFace) {
    CStdioFile page = orlenta::OpenDeskPage(Folder());
    orlenta::WriteDeskPage(page,
                           {.record = record, .options = options, .font_face = std::string(face)});
    // The new page takes its place on Close, so a read before it would give the old one.
    page.Close();
    return ReadBytes(PagePath());
  }

  TempDir dir_;
};

}  // namespace testing_support
