#pragma once

#include "app/startup_paths.h"
#include "framework/backend.h"
#include "window/output_folder_rule.h"

// This system's rules for what the program works out at start-up, one file
// for each system (platform_rules_posix.cpp, platform_rules_win32.cpp) over
// the pure rules of both, which are tested on every system.
namespace orlenta {

// Where this program keeps its settings file: on Windows beside the
// executable or, where that cannot be written, in the user's application data
// (WindowsSettingsLocation); on Linux under the user's configuration folder
// (LinuxSettingsPath).
SettingsLocation FindSettingsLocation();

// Where the page goes until the user chooses a folder, with the window
// system's shell folders, and how a chosen folder becomes the output folder.
OutputFolderRules FindOutputFolderRules(const platform::Backend& shell);

}  // namespace orlenta
