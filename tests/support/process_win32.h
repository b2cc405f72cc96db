#pragma once

#include <windows.h>

#include <string>

// Other programs started by the Windows tests.
namespace testing_support {

// A started program; its exit code once it has ended.
class ChildProcess {
 public:
  // Runs `command_line` with its standard output into a pipe read by Finish().
  explicit ChildProcess(std::string command_line) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE write_end = nullptr;
    if (!::CreatePipe(&output_, &write_end, &inherited, 0)) return;
    ::SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write_end;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION started{};
    if (::CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &started)) {
      ::CloseHandle(started.hThread);
      process_ = started.hProcess;
    }
    ::CloseHandle(write_end);
  }
  ~ChildProcess() {
    if (process_ != nullptr) ::CloseHandle(process_);
    if (output_ != nullptr) ::CloseHandle(output_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return process_ != nullptr; }

  // Reads the whole output and waits for the end; -1 when it never started.
  int Finish(std::string* output = nullptr) {
    if (process_ == nullptr) return -1;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(output_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      if (output != nullptr) output->append(buffer, got);
    }
    ::WaitForSingleObject(process_, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process_, &code);
    return static_cast<int>(code);
  }

 private:
  HANDLE process_ = nullptr;
  HANDLE output_ = nullptr;
};

// tests/unit/os_probe_win32.cpp, built beside the test program.
inline std::string ProbePath() {
  char path[MAX_PATH];
  const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\') + 1) + "os_probe.exe";
}

}  // namespace testing_support
