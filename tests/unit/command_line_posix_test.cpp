/*
 * Runs the bookmark export against a folder without write permission, then checks the message, the
 * status and that the folder stays empty. The settings file and the folder are set up first with
 * the test's own rights; the export alone runs as an ordinary user, and one number carries its
 * outcome back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A folder the user may read but not write, as root never meets one: the
// export runs as an ordinary user.
TEST(ExportBookmarksFromSettings, AFolderThatCannotBeWrittenGivesTheStopBoxMessageAndStatusOne) {
  // Stands in for the export's status when the streams hold other text, so wrong output fails the
  // status comparison below as well.
  constexpr int kOtherOutcome = 100;
  testing_support::TempDir dir;
  testing_support::WriteBytes(dir.File("orlenta.ini"),
                              "[KOBARRA ORLENTA-ADDRESS]\nURL-1=https://one.example/\n");
  const fs::path folder = dir.path() / "read-only";
  fs::create_directory(folder);
  const fs::perms read_and_enter = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
  // The ordinary user has to pass through this parent to reach the settings file and the folder
  // inside it.
  fs::permissions(dir.path(), read_and_enter | fs::perms::owner_write);
  fs::permissions(folder, read_and_enter);
  const std::string file = (folder / "bookmarks.html").string();

  const std::optional<int> status = testing_support::ExitStatusAsOrdinaryUser([&] {
    std::ostringstream out, err;
    const int exit_status = orlenta::ExportBookmarksFromSettings(
        platform::ProfileFile(dir.File("orlenta.ini")), "/nonexistent/", file, "orlenta", out, err);
    const bool said =
        out.str().empty() && err.str() == "orlenta: " + file + " へのｱｸｾｽは拒否されました。\n";
    return said ? exit_status : kOtherOutcome;
  });
  if (!status) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(*status, orlenta::kExitFileError);
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
