#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// New contents for a file, written and flushed to a temporary file beside it
// but not yet in its place. Until Commit() the file keeps its old contents;
// an uncommitted temporary file is removed by the destructor.
//
// Missing parent folders are created. A file the writer may not write (on
// Windows: a read-only one) is refused, although its folder would let it be
// replaced; so is, on POSIX, a file with no write permission at all, even for
// root, whom permission bits never stop.
//
// The temporary file's name is the target's with a suffix of its own (see
// RemoveStaleTemporaries), so that one a killed process left can be told from
// any file a user keeps beside it.
//
// POSIX: a symbolic link (or a chain of them) is written through: its final
// target gets the contents, the link stays a link. An existing file keeps its
// permission bits and, as far as the writer may give them, its owner and
// group; a new one gets 0666 less the umask, as any newly created file would.
//
// Windows: an existing file keeps its hidden, system and archive attributes
// and, replaced with ReplaceFileA, its security; a new one is moved into place
// with write-through. Paths are in the ANSI code page.
class StagedReplacement {
 public:
  StagedReplacement(const std::string& path, std::string_view contents);
  ~StagedReplacement();
  StagedReplacement(const StagedReplacement&) = delete;
  StagedReplacement& operator=(const StagedReplacement&) = delete;

  // Why staging failed; nothing is left on disk then.
  std::error_code error() const { return error_; }

  // Renames the temporary file over the target and flushes the folder. The
  // result is the rename's: on a failed rename the target is as it was, and
  // once it has succeeded a folder that cannot be flushed is no failure.
  // On a failure the temporary file is removed.
  std::error_code Commit();

 private:
  std::error_code Stage(std::string_view contents);
  void RemoveTemporary();

  std::string target_;
  std::string temporary_;
  std::error_code error_;
};

// Removes the temporary files that staged replacements of `path` left when
// their process died before committing. Only for a caller that knows no
// other process is staging one now, such as the holder of the file's
// ProfileLock; failures are ignored, as the next call tries again.
void RemoveStaleTemporaries(const std::string& path);

// Stages and commits in one go: the file holds either its old contents or
// all of `contents`, never a mix.
inline std::error_code ReplaceFileContents(const std::string& path, std::string_view contents) {
  StagedReplacement staged(path, contents);
  return staged.Commit();
}

}  // namespace platform
