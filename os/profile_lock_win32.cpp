#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "os/profile_lock.h"

namespace platform {
namespace {

// One name for every spelling of the settings file's path: its full path in
// capitals, as Windows compares names, hashed (FNV-1a), since an object's
// name holds no backslash and a path may be longer than a name. Global, so
// that copies in other sessions on the same file contend too.
std::string MutexNameOf(const std::string& settings_path) {
  std::string full(MAX_PATH, '\0');
  DWORD length = ::GetFullPathNameA(settings_path.c_str(), MAX_PATH, full.data(), nullptr);
  if (length >= MAX_PATH) {
    full.resize(length);
    length = ::GetFullPathNameA(settings_path.c_str(), length, full.data(), nullptr);
  }
  full.resize(length == 0 ? 0 : length);
  if (full.empty()) full = settings_path;
  ::CharUpperBuffA(full.data(), static_cast<DWORD>(full.size()));
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : full) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  char name[64];
  std::snprintf(name, sizeof name, "Global\\orlenta-settings-%016llx",
                static_cast<unsigned long long>(hash));
  return name;
}

std::error_code LockError(DWORD error) { return {static_cast<int>(error), ProfileLockCategory()}; }

}  // namespace

ProfileLock::ProfileLock(const std::string& settings_path, std::chrono::milliseconds patience) {
  const HANDLE mutex = ::CreateMutexA(nullptr, FALSE, MutexNameOf(settings_path).c_str());
  if (mutex == nullptr) {
    error_ = LockError(::GetLastError());
    return;
  }
  lock_ = reinterpret_cast<std::intptr_t>(mutex);
  // A copy that ended while holding it left the file whole, replaced or not.
  const DWORD waited = ::WaitForSingleObject(mutex, static_cast<DWORD>(patience.count()));
  if (waited == WAIT_TIMEOUT) {
    error_ = LockError(WAIT_TIMEOUT);
  } else if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    error_ = LockError(::GetLastError());
  }
}

ProfileLock::~ProfileLock() {
  if (lock_ == -1) return;
  const HANDLE mutex = reinterpret_cast<HANDLE>(lock_);
  if (!error_) ::ReleaseMutex(mutex);
  ::CloseHandle(mutex);
}

std::string ProfileLock::LockedFileOf(const std::string& settings_path) { return settings_path; }

}  // namespace platform
