#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace testing_support {

// A fresh folder for one test, for its owner only, removed with everything in
// it afterwards.
class TempDir {
 public:
  TempDir() {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::random_device random;
    std::error_code error;
    do {
      path_ = temp / ("orlenta-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_, error) && !error);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Joined as bytes: a name in the ANSI code page stays as it is on Windows too.
  std::string File(const std::string& name) const {
    return path_.string() + static_cast<char>(std::filesystem::path::preferred_separator) + name;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the entries of a folder.
inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testing_support
