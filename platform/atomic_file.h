#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// New contents for a file, written and flushed to a temporary file beside it
// but not yet in its place. Until Commit() the file keeps its old contents;
// an uncommitted temporary file is removed by the destructor.
//
// A symbolic link (or a chain of them) is written through: its final target
// gets the contents, the link stays a link. Missing parent folders are
// created. An existing file keeps its permission bits and, as far as the
// writer may give them, its owner and group; a new one gets 0666 less the
// umask, as any newly created file would.
class StagedReplacement {
 public:
  StagedReplacement(const std::filesystem::path& path, std::string_view contents);
  ~StagedReplacement();
  StagedReplacement(const StagedReplacement&) = delete;
  StagedReplacement& operator=(const StagedReplacement&) = delete;

  // Why staging failed; nothing is left on disk then.
  std::error_code error() const { return error_; }

  // Renames the temporary file over the target and flushes the folder. The
  // result is the rename's: on a failed rename the target is as it was, and
  // once it has succeeded a folder that cannot be flushed is no failure.
  std::error_code Commit();

 private:
  std::error_code Stage(std::string_view contents);
  void RemoveTemporary();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::error_code error_;
};

// Stages and commits in one go: the file holds either its old contents or
// all of `contents`, never a mix.
std::error_code ReplaceFileContents(const std::filesystem::path& path, std::string_view contents);

}  // namespace platform
