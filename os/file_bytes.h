#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The whole of a file in memory, in one buffer that the caller may take.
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

  std::string_view text() const { return {data_.data(), size_}; }
  // The bytes read, without a copy: a dropped file may be as big as memory.
  std::string TakeText() &&;

 private:
  // Room for `capacity` bytes, keeping those read so far.
  void Reserve(std::size_t capacity) { data_.resize(capacity); }
  // Where the next read goes, with room for at least one byte.
  char* FreeSpace();
  std::size_t free_size() const { return data_.size() - size_; }

  std::string data_;
  std::size_t size_ = 0;
};

}  // namespace platform
