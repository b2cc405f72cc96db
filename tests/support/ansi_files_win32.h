#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <string_view>

// Files named in the ANSI code page, for the Windows tests: std::filesystem
// under MinGW does not read a narrow name as code page 932.
namespace testing_support {

inline std::string ReadBytesA(const std::string& path) {
  const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<unreadable>";
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  ::CloseHandle(file);
  return bytes;
}

inline bool WriteBytesA(const std::string& path, std::string_view bytes) {
  const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool done =
      ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  return ::CloseHandle(file) && done;
}

// The names of the entries of a folder, as the system spells them.
inline std::set<std::string> NamesInA(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA entry;
  const HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string_view name = entry.cFileName;
    if (name != "." && name != "..") names.emplace(name);
  } while (::FindNextFileA(search, &entry));
  ::FindClose(search);
  return names;
}

inline DWORD AttributesA(const std::string& path) { return ::GetFileAttributesA(path.c_str()); }

}  // namespace testing_support
