#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz_support {

// A folder of the run's own under the system's temporary folder, removed
// when the run ends.
class TempFolder {
 public:
  TempFolder() {
    path_ = (std::filesystem::temp_directory_path() / "orlenta-fuzz-XXXXXX").string();
    if (mkdtemp(path_.data()) == nullptr) std::abort();
    path_ += '/';
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // With a final "/".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline const std::string& RunFolder() {
  static const TempFolder folder;
  return folder.path();
}

}  // namespace fuzz_support
