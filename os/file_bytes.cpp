/*
 * Grows the read buffer and gives it up trimmed.
 */
#include "os/file_bytes.h"

namespace platform {

std::string FileBytes::TakeText() && {
  data_.resize(size_);
  size_ = 0;
  return std::move(data_);
}

char* FileBytes::FreeSpace() {
  // Doubling zero gains nothing, so Read() reserves at least one byte first.
  if (size_ == data_.size()) Reserve(2 * data_.size());
  return data_.data() + size_;
}

}  // namespace platform
