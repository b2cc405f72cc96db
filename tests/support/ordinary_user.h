#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace testing_support {

// Permission bits do not hold back root, so what must meet them runs in a
// child that has become an ordinary user when the tests run as root.
inline constexpr uid_t kOrdinaryUser = 65534;
inline constexpr gid_t kOrdinaryGroup = 65534;

// Gives a file or folder to the ordinary user when the tests run as root.
inline bool GiveToOrdinaryUser(const std::filesystem::path& path) {
  return ::geteuid() != 0 || ::chown(path.c_str(), kOrdinaryUser, kOrdinaryGroup) == 0;
}

// The exit status of `action` run in a child as the ordinary user (as this
// user when the tests do not run as root); a child ended by a signal gives
// minus the signal's number. Nothing when the child could not give up root.
// `action` must not return 255, the child's word for that.
inline std::optional<int> ExitStatusAsOrdinaryUser(const std::function<int()>& action) {
  constexpr int kStillRoot = 255;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryGroup) != 0 ||
                             ::setuid(kOrdinaryUser) != 0)) {
      ::_exit(kStillRoot);
    }
    ::_exit(action());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  if (!WIFEXITED(status)) return -WTERMSIG(status);
  if (WEXITSTATUS(status) == kStillRoot) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace testing_support
