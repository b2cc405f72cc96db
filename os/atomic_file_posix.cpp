#include "os/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A temporary file is the target's name, a dot, mkostemps()'s six letters and
// digits, then this: no name a user gives a copy of the file.
constexpr std::string_view kTemporarySuffix = ".orlenta-tmp";
constexpr std::size_t kRandomLength = 6;

bool IsTemporaryOf(std::string_view name, std::string_view target_name) {
  if (name.size() != target_name.size() + 1 + kRandomLength + kTemporarySuffix.size() ||
      !name.starts_with(target_name) || name[target_name.size()] != '.' ||
      !name.ends_with(kTemporarySuffix)) {
    return false;
  }
  const std::string_view random = name.substr(target_name.size() + 1, kRandomLength);
  return std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// As the kernel's own limit on links followed while resolving one path.
constexpr int kMaxLinkHops = 40;

std::error_code LastError() { return {errno, std::generic_category()}; }

// The file a path finally names once every symbolic link on the way is
// followed; it need not exist yet.
fs::path FinalTarget(fs::path path, std::error_code& error) {
  for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) error = LastError();
      return path;
    }
    if (!S_ISLNK(info.st_mode)) return path;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return path;
}

// Read from the kernel rather than set and restored with umask(), which would
// briefly change it for every thread of the process.
mode_t CurrentUmask() {
  constexpr mode_t kUsual = 022;
  std::FILE* status = std::fopen("/proc/self/status", "re");
  if (status == nullptr) return kUsual;
  mode_t mask = kUsual;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "Umask:", 6) == 0) {
      mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
      break;
    }
  }
  std::fclose(status);
  return mask;
}

// What the new contents take over from the file they replace.
struct Attributes {
  mode_t mode = 0;
  // Nothing for a new file, which is the writer's as any new file is.
  std::optional<std::pair<uid_t, gid_t>> owner_and_group;
};

// The existing file's attributes, or those of a newly created file. A file we
// may not write is refused, although the folder would let us replace it.
std::error_code AttributesFor(const fs::path& target, Attributes& attributes) {
  struct stat info;
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return LastError();
    attributes.mode = 0666 & ~CurrentUmask();
    return {};
  }
  // Root passes the access check whatever the bits say, yet a file that no
  // one may write was made read-only on purpose.
  constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
  if ((info.st_mode & kAnyWrite) == 0) return std::make_error_code(std::errc::permission_denied);
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return LastError();
  attributes.mode = info.st_mode & 07777;
  attributes.owner_and_group = {info.st_uid, info.st_gid};
  return {};
}

// Root gives the file back to its owner; anyone else keeps at least its group
// where they belong to it, so that a file shared through its group stays
// shared. What cannot be kept is the writer's, as on any new file.
void TakeOverOwnerAndGroup(int fd, const Attributes& attributes) {
  if (!attributes.owner_and_group) return;
  const auto [owner, group] = *attributes.owner_and_group;
  if (::fchown(fd, owner, group) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), group);
  }
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

StagedReplacement::StagedReplacement(const std::string& path, std::string_view contents) {
  target_ = FinalTarget(path, error_).string();
  if (!error_) error_ = Stage(contents);
}

StagedReplacement::~StagedReplacement() { RemoveTemporary(); }

std::error_code StagedReplacement::Stage(std::string_view contents) {
  const fs::path folder = fs::path(target_).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return error;
  Attributes attributes;
  error = AttributesFor(target_, attributes);
  if (error) return error;

  std::string pattern =
      target_ + "." + std::string(kRandomLength, 'X') + std::string(kTemporarySuffix);
  const int fd = ::mkostemps(pattern.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC);
  if (fd < 0) return LastError();
  temporary_ = pattern;
  error = WriteAll(fd, contents);
  // The owner first: giving a file away clears its set-id bits.
  if (!error) TakeOverOwnerAndGroup(fd, attributes);
  if (!error && ::fchmod(fd, attributes.mode) != 0) error = LastError();
  if (!error && ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (error) RemoveTemporary();
  return error;
}

std::error_code StagedReplacement::Commit() {
  if (error_) return error_;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const std::error_code error = LastError();
    RemoveTemporary();
    return error;
  }
  temporary_.clear();
  // The new contents are in place, so the replacement has succeeded. The
  // flush only makes the rename survive a crash, and some folders cannot be
  // flushed: one that may not be read, or one on a file system that has no
  // folder flush.
  FlushFolder(fs::path(target_).parent_path());
  return {};
}

void RemoveStaleTemporaries(const std::string& path) {
  std::error_code error;
  const fs::path target = FinalTarget(path, error);
  if (error) return;
  const std::string target_name = target.filename().string();
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // unlink() leaves a folder of that name alone.
    if (IsTemporaryOf(entry->path().filename().string(), target_name)) {
      ::unlink(entry->path().c_str());
    }
  }
}

void StagedReplacement::RemoveTemporary() {
  if (temporary_.empty()) return;
  ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace platform
