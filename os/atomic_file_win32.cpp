#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <string_view>

#include "os/ansi_paths_win32.h"
#include "os/atomic_file.h"
#include "os/win32_error.h"

namespace platform {
namespace {

using win32::LastWin32Error;
using win32::Win32Error;

// A temporary file is the target's name, a dot, the writer's process id, a
// dash, a serial number, then this: no name a user gives a copy of the file.
constexpr std::string_view kTemporarySuffix = ".orlenta-tmp";

bool AreDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// What follows the target's name and its dot in a temporary file's name.
bool IsTemporaryMark(std::string_view mark) {
  if (!mark.ends_with(kTemporarySuffix)) return false;
  mark.remove_suffix(kTemporarySuffix.size());
  const std::size_t dash = mark.find('-');
  return dash != std::string_view::npos && AreDigits(mark.substr(0, dash)) &&
         AreDigits(mark.substr(dash + 1));
}

DWORD AttributesOf(const std::string& path) { return ::GetFileAttributesA(path.c_str()); }

bool Exists(const std::string& path) { return AttributesOf(path) != INVALID_FILE_ATTRIBUTES; }

// The attributes the new contents get: those of the file they replace, which
// ReplaceFileA would also carry over, or none for a new file. A file we may
// not write is refused, although the folder would let us replace it.
std::error_code AttributesFor(const std::string& target, DWORD& attributes) {
  constexpr DWORD kCarriedOver = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD existing = AttributesOf(target);
  if (existing == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    attributes = FILE_ATTRIBUTE_NORMAL;
    return error == ERROR_FILE_NOT_FOUND ? std::error_code() : Win32Error(error);
  }
  if (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) {
    return Win32Error(ERROR_ACCESS_DENIED);
  }
  attributes = (existing & kCarriedOver) ? existing & kCarriedOver : FILE_ATTRIBUTE_NORMAL;
  return {};
}

// A file of its own beside the target, so that the replacement stays on one
// volume; CREATE_NEW never opens a file another writer is staging.
HANDLE CreateTemporary(const std::string& target, DWORD attributes, std::string& name) {
  static std::atomic<unsigned> serial;
  const std::string prefix = target + "." + std::to_string(::GetCurrentProcessId()) + "-";
  while (true) {
    std::string candidate = prefix + std::to_string(serial++) + std::string(kTemporarySuffix);
    const HANDLE file = ::CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      attributes, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      name = std::move(candidate);
      return file;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
}

std::error_code WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastWin32Error();
    bytes.remove_prefix(written);
  }
  return {};
}

// ReplaceFileA keeps what the old file carries beyond its bytes: attributes,
// security, creation time.
bool ReplaceExisting(const std::string& target, const std::string& replacement) {
  return ::ReplaceFileA(target.c_str(), replacement.c_str(), nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
}

bool MoveIntoPlace(const std::string& target, const std::string& replacement) {
  return ::MoveFileExA(replacement.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace

StagedReplacement::StagedReplacement(const std::string& path, std::string_view contents)
    : target_(path) {
  error_ = Stage(contents);
}

StagedReplacement::~StagedReplacement() { RemoveTemporary(); }

std::error_code StagedReplacement::Stage(std::string_view contents) {
  if (const std::error_code error = win32::CreateFolders(win32::ParentFolder(target_))) {
    return error;
  }
  DWORD attributes = 0;
  if (const std::error_code error = AttributesFor(target_, attributes)) return error;
  const HANDLE file = CreateTemporary(target_, attributes, temporary_);
  if (file == INVALID_HANDLE_VALUE) return LastWin32Error();
  std::error_code error = WriteAll(file, contents);
  if (!error && !::FlushFileBuffers(file)) error = LastWin32Error();
  if (!::CloseHandle(file) && !error) error = LastWin32Error();
  if (error) RemoveTemporary();
  return error;
}

std::error_code StagedReplacement::Commit() {
  if (error_) return error_;
  std::error_code error;
  if (Exists(target_)) {
    if (ReplaceExisting(target_, temporary_)) {
      temporary_.clear();
      return {};
    }
    error = LastWin32Error();
  }
  // No file to replace, or one that went away meanwhile; without a backup
  // name, a replacement ReplaceFileA could not rename leaves none either.
  if (!Exists(target_))
    error = MoveIntoPlace(target_, temporary_) ? std::error_code() : LastWin32Error();
  if (error) {
    RemoveTemporary();
    return error;
  }
  temporary_.clear();
  return {};
}

// A temporary file its writer still has open is shared with no one, so its
// deletion fails and it stays.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = win32::ParentFolder(path);
  const std::string in_folder = folder.empty() ? "" : folder + "\\";
  const std::string name_prefix = path.substr(folder.empty() ? 0 : folder.size() + 1) + ".";
  WIN32_FIND_DATAA found;
  const HANDLE search =
      ::FindFirstFileA((path + ".*" + std::string(kTemporarySuffix)).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string_view name = found.cFileName;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && name.starts_with(name_prefix) &&
        IsTemporaryMark(name.substr(name_prefix.size()))) {
      ::DeleteFileA((in_folder + found.cFileName).c_str());
    }
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}

void StagedReplacement::RemoveTemporary() {
  if (temporary_.empty()) return;
  ::DeleteFileA(temporary_.c_str());
  temporary_.clear();
}

}  // namespace platform
