// The home folder on POSIX, from the environment or the password database.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "app/startup_paths.h"

namespace {

TEST(LinuxHomeFolder, IsHomeWhenItIsSet) {
  EXPECT_EQ(orlenta::LinuxHomeFolder("/home/u"), "/home/u");
}

// Without it the settings would go to /.config, where no close can save them.
TEST(LinuxHomeFolder, ComesFromThePasswordDatabaseWhenHomeIsUnsetOrEmpty) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr) << "this user has no entry in the password database";
  const std::string home = user->pw_dir;
  for (const char* variable : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_EQ(orlenta::LinuxSettingsPath(nullptr, orlenta::LinuxHomeFolder(variable)),
              home + (home.ends_with('/') ? "" : "/") + ".config/orlenta/orlenta.ini")
        << (variable ? "empty" : "unset");
  }
}

}  // namespace
