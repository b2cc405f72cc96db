#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The whole of a file in memory. The buffer is not zeroed first: every
// settings read loads the file anew, and clearing it each time would show.
class FileBytes {
 public:
  // Only a regular file is read. Anything else at the path counts as a file
  // that may not be read: a FIFO would block the open or the read, a device
  // may never end, a folder has no bytes. The open does not wait for a FIFO's
  // writer. On Windows the file stays open to writers and to a replacement,
  // so that a read never stands in the way of another copy's save.
  // At most `limit` bytes are read, from the file's start.
  std::error_code Read(const std::string& path, std::size_t limit = kWholeFile);

  static constexpr std::size_t kWholeFile = static_cast<std::size_t>(-1);

  std::string_view text() const { return {data_.get(), size_}; }

 private:
  // Room for `capacity` bytes, keeping those read so far.
  void Reserve(std::size_t capacity);
  // Where the next read goes, with room for at least one byte.
  char* FreeSpace();
  std::size_t free_size() const { return capacity_ - size_; }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace platform
