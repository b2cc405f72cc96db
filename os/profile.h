#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// One assignment of a save group, or with `remove` the removal of its key.
struct ProfileEntry {
  std::string_view section;
  std::string key;
  std::string value;
  bool remove = false;
};

// One key of a batch of reads.
struct ProfileKey {
  std::string_view section;
  std::string key;
};

// String reads stop at this many bytes, as a 4096-byte buffer would.
inline constexpr std::size_t kProfileStringLimit = 4095;

// What one reading of the file found for each key of a batch, by its place
// in the batch, each read as the single reads read it.
class ProfileValues {
 public:
  explicit ProfileValues(std::vector<std::optional<std::string>> values)
      : values_(std::move(values)) {}

  // The value up to its first NUL byte and its first 4095 bytes, or
  // `default_value` when the file, section or key is missing.
  std::string String(std::size_t index, std::string_view default_value) const;
  // The value read as a decimal integer; `default_value` when the file, the
  // section or the key is missing or the value is empty.
  int Int(std::size_t index, int default_value) const;
  // Whether the file has the key, empty or not.
  bool Has(std::size_t index) const { return values_[index].has_value(); }

 private:
  std::vector<std::optional<std::string>> values_;
};

// An INI settings file addressed by its path. Nothing is cached: every read
// (a batch is one) reads the file and every write rewrites it, so two programs sharing the file
// keep each other's keys. Writes replace the file atomically, one copy of the
// program at a time (ProfileLock), and keep every line they do not set byte
// for byte. Anything but a regular file at the path
// (a FIFO, a device, a folder) counts as a file that cannot be read: reads
// give the defaults and writes fail, without waiting on it.
//
// A file with a seed: while there is no file at the path, reads answer from
// the seed file, and the first write starts from the seed's text, so that a
// settings file that moves elsewhere keeps what it held. The seed itself is
// never written.
class ProfileFile {
 public:
  explicit ProfileFile(std::string path, std::string seed_path = {})
      : path_(std::move(path)), seed_path_(std::move(seed_path)) {}

  const std::string& path() const { return path_; }

  // Every key of the batch from one reading of the file and one pass over it.
  ProfileValues ReadKeys(std::span<const ProfileKey> keys) const;
  // One key, as ProfileValues reads it.
  std::string GetProfileString(std::string_view section, std::string_view key,
                               std::string_view default_value) const;
  int GetProfileInt(std::string_view section, std::string_view key, int default_value) const;

  // A failed write changes nothing on disk; the result says why.
  std::error_code WriteProfileString(std::string_view section, std::string_view key,
                                     std::string_view value) const;
  std::error_code WriteProfileInt(std::string_view section, std::string_view key, int value) const;
  // All entries, in order, as one file update: it lands whole or not at all.
  std::error_code WriteProfileGroup(std::span<const ProfileEntry> entries) const;

 private:
  std::string path_;
  std::string seed_path_;
};

}  // namespace platform
