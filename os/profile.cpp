#include "os/profile.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "os/atomic_file.h"
#include "os/file_bytes.h"
#include "os/ini_text.h"
#include "os/profile_lock.h"

namespace platform {
namespace {

// Like Windows: blanks, a sign, then decimal digits up to the first other
// character; no digits read as 0. Numbers beyond int stop at its limits.
int ParseInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  constexpr long long kBeyondRange = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = std::min(magnitude * 10 + (text[i] - '0'), kBeyondRange);
  }
  return static_cast<int>(std::clamp(negative ? -magnitude : magnitude,
                                     static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

// The file's text, or the seed's where there is no file; when neither is
// there, the error says the file is missing.
std::error_code ReadFileOrSeed(const std::string& path, const std::string& seed_path,
                               FileBytes& file) {
  std::error_code error = file.Read(path);
  if (error == std::errc::no_such_file_or_directory && !seed_path.empty()) {
    error = file.Read(seed_path);
  }
  return error;
}

// Reads the file as it is now, applies the assignments and replaces it whole,
// with no other copy doing the same meanwhile. A file that exists but cannot
// be read is left alone rather than rebuilt from nothing. Every copy stages
// its replacement under the lock, so a temporary file found then is one that
// a killed copy left.
std::error_code UpdateFile(const std::string& path, const std::string& seed_path,
                           std::span<const ini::Assignment> assignments) {
  const ProfileLock lock(path);
  if (lock.error()) return lock.error();
  RemoveStaleTemporaries(path);
  FileBytes file;
  const std::error_code error = ReadFileOrSeed(path, seed_path, file);
  if (error && error != std::errc::no_such_file_or_directory) return error;
  return ReplaceFileContents(path, ini::ApplyAssignments(file.text(), assignments));
}

}  // namespace

std::string ProfileValues::String(std::size_t index, std::string_view default_value) const {
  const std::optional<std::string>& value = values_.at(index);
  return std::string(value ? std::string_view(*value) : default_value)
      .substr(0, kProfileStringLimit);
}

int ProfileValues::Int(std::size_t index, int default_value) const {
  const std::optional<std::string>& value = values_.at(index);
  if (!value || value->empty()) return default_value;
  return ParseInteger(*value);
}

ProfileValues ProfileFile::ReadKeys(std::span<const ProfileKey> keys) const {
  std::vector<std::optional<std::string>> values(keys.size());
  FileBytes file;
  if (ReadFileOrSeed(path_, seed_path_, file)) return ProfileValues(std::move(values));
  std::vector<ini::KeyName> names;
  names.reserve(keys.size());
  for (const ProfileKey& key : keys) names.push_back({key.section, key.key});
  const std::vector<std::optional<std::string_view>> found = ini::FindValues(file.text(), names);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // As the C string a profile read fills: no caller sees bytes after the
    // first NUL, which the system would never pass on.
    if (found[i]) values[i] = std::string(found[i]->substr(0, found[i]->find('\0')));
  }
  return ProfileValues(std::move(values));
}

std::string ProfileFile::GetProfileString(std::string_view section, std::string_view key,
                                          std::string_view default_value) const {
  const ProfileKey one{section, std::string(key)};
  return ReadKeys({&one, 1}).String(0, default_value);
}

int ProfileFile::GetProfileInt(std::string_view section, std::string_view key,
                               int default_value) const {
  const ProfileKey one{section, std::string(key)};
  return ReadKeys({&one, 1}).Int(0, default_value);
}

std::error_code ProfileFile::WriteProfileString(std::string_view section, std::string_view key,
                                                std::string_view value) const {
  const ini::Assignment assignment{section, key, value};
  return UpdateFile(path_, seed_path_, {&assignment, 1});
}

std::error_code ProfileFile::WriteProfileInt(std::string_view section, std::string_view key,
                                             int value) const {
  return WriteProfileString(section, key, std::to_string(value));
}

std::error_code ProfileFile::WriteProfileGroup(std::span<const ProfileEntry> entries) const {
  std::vector<ini::Assignment> assignments;
  assignments.reserve(entries.size());
  for (const ProfileEntry& entry : entries) {
    assignments.push_back({entry.section, entry.key, entry.value, entry.remove});
  }
  return UpdateFile(path_, seed_path_, assignments);
}

}  // namespace platform
