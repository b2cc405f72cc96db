#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "os/profile.h"

namespace orlenta {

// What the arguments after the program's name ask for. The file of
// --export-bookmarks is the second argument.
enum class CommandLineRequest {
  kWindow,           // no arguments
  kGenerate,         // --generate
  kExportBookmarks,  // --export-bookmarks FILE
  kVersion,          // -v, --version
  kHelp,             // -h, --help
  kUnknown,          // anything else, or more than these arguments
};

CommandLineRequest ParseCommandLine(std::span<const std::string_view> arguments);

// The exit statuses of the requests that need no window.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;

// Each request's work, with its exit status. `program` is the display name.
int PrintVersion(std::ostream& out);
int PrintUsage(std::string_view program, std::ostream& out);
// Names what was not understood, then the usage.
int RejectArguments(std::span<const std::string_view> arguments, std::string_view program,
                    std::ostream& err);

// Writes the page from the settings file as the window's generate command
// writes it from the same file, with the stored style-sheet flag and font
// face, and prints its path. A file error prints the message of the window's
// stop box on `err`. The exit status.
int GenerateFromSettings(const platform::ProfileFile& profile, std::string_view default_save_folder,
                         std::string_view program, std::ostream& out, std::ostream& err);

// Writes the filled slots of the settings file to `file` as a bookmarks file
// and prints its path, as --generate prints the page's. A file error prints
// the message of the window's stop box on `err`. The exit status.
int ExportBookmarksFromSettings(const platform::ProfileFile& profile,
                                std::string_view default_save_folder, const std::string& file,
                                std::string_view program, std::ostream& out, std::ostream& err);

}  // namespace orlenta
