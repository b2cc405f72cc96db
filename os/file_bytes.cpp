#include "os/file_bytes.h"

#include <cstring>

namespace platform {

void FileBytes::Reserve(std::size_t capacity) {
  auto grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
}

char* FileBytes::FreeSpace() {
  if (size_ == capacity_) Reserve(capacity_ * 2);
  return data_.get() + size_;
}

}  // namespace platform
