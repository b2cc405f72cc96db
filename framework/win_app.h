#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "os/profile.h"

class CDialog;

namespace platform {
class Backend;
class DialogHost;
}  // namespace platform

// The application base: the one application object, its settings file, its
// display name and its help file.
class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // What the arguments after the program's name ask for, handled before the
  // window system is started: the exit status when that is all the run does,
  // nothing when InitInstance is to run. The base asks for nothing.
  virtual std::optional<int> ProcessCommandLine(std::span<const std::string_view> arguments);

  // Runs the program; false: no message loop follows and the process ends.
  virtual bool InitInstance();

  // Fills what the framework derives from the executable at start-up: the
  // display name and the help file. Keeps a profile name already set.
  void StartUp(std::string_view executable_path);

  platform::ProfileFile Profile() const {
    return platform::ProfileFile(m_pszProfileName, m_pszProfileSeed);
  }
  std::string GetProfileString(std::string_view section, std::string_view key,
                               std::string_view default_value) const;
  int GetProfileInt(std::string_view section, std::string_view key, int default_value) const;
  bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteProfileInt(std::string_view section, std::string_view key, int value);

  // The help command: opens the help file.
  virtual void OnHelp();

  // The window system the program runs on, given by the executable before
  // InitInstance; it outlives the run.
  void SetBackend(platform::Backend& backend) { backend_ = &backend; }
  platform::Backend& GetBackend() const;
  // The owner of every box and picker: the main window while it runs, none
  // before or after. The toolkit's active window will not do: it is empty
  // between one box closing and the next opening.
  platform::DialogHost* ModalOwner() const;

  std::string m_pszProfileName;
  // The file a settings file not yet written starts from; empty for none.
  std::string m_pszProfileSeed;
  std::string m_pszAppName;
  std::string m_pszHelpFilePath;
  CDialog* m_pMainWnd = nullptr;

 private:
  platform::Backend* backend_ = nullptr;
};

// The one application object.
CWinApp* AfxGetApp();
