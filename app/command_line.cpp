/*
 * Turns the program's arguments into one request and carries out the requests that need no window.
 * Parsing looks at nothing but the arguments. The functions that do the work write to the streams
 * they are handed and return an exit status instead of ending the process. The two that start from
 * the settings file read it first, pass the result to the page or bookmarks code, and print a path
 * only after that code has returned without throwing.
 */
#include "app/command_line.h"

#include <string>

#include "build_config.h"
#include "links/bookmarks_export.h"
#include "os/file_exception.h"
#include "os/program_text.h"
#include "os/ui_text.h"
#include "page/desk_page.h"
#include "page/generate_desk_page.h"
#include "settings/settings_store.h"

namespace orlenta {
namespace {

// What the command line prints is in the code page, as its arguments and the
// page's path are: the console shows it so, and a script reads the path's
// own bytes. Its own texts enter it here.
std::string Said(std::string_view utf8) { return platform::ProgramTextOf(utf8); }

// The program name is inserted without conversion, so it must already be in the code page; the
// Japanese texts go through Said.
std::string UsageText(std::string_view program) {
  return Said(platform::UiText("使い方: ")) + std::string(program) +
         " [--generate | --export-bookmarks FILE | -v | --version | -h | --help]\n" +
         Said(platform::UiText(
             "引数がなければウィンドウを開きます。\n"
             "  --generate      設定ファイルから desk.htm を作り、そのパスを表示します。\n"
             "  --export-bookmarks FILE\n"
             "                  設定ファイルのリンクをブックマークファイル FILE に書き出し、\n"
             "                  そのパスを表示します。\n"
             "  -v, --version   バージョンを表示します。\n"
             "  -h, --help      この使い方を表示します。\n"));
}

}  // namespace

CommandLineRequest ParseCommandLine(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return CommandLineRequest::kWindow;
  // Checked before the general size test, which would turn its two arguments into kUnknown.
  // Without FILE the size is 1, no later test matches, and the request is refused.
  if (arguments.size() == 2 && arguments[0] == "--export-bookmarks") {
    return CommandLineRequest::kExportBookmarks;
  }
  // Past this point there is exactly one argument, so "-v -h" is refused rather than half obeyed.
  if (arguments.size() > 1) return CommandLineRequest::kUnknown;
  if (arguments[0] == "--generate") return CommandLineRequest::kGenerate;
  if (arguments[0] == "-v" || arguments[0] == "--version") return CommandLineRequest::kVersion;
  if (arguments[0] == "-h" || arguments[0] == "--help") return CommandLineRequest::kHelp;
  return CommandLineRequest::kUnknown;
}

int PrintVersion(std::ostream& out) {
  out << build::kVersionLine << '\n';
  return kExitSuccess;
}

int PrintUsage(std::string_view program, std::ostream& out) {
  out << UsageText(program);
  return kExitSuccess;
}

// Everything goes to `err`, the usage too, so a script that captures the normal output gets
// nothing from a refused call.
int RejectArguments(std::span<const std::string_view> arguments, std::string_view program,
                    std::ostream& err) {
  err << program << Said(platform::UiText(": 使えない引数です:"));
  for (const std::string_view argument : arguments) err << ' ' << argument;
  err << '\n' << UsageText(program);
  return kExitUsage;
}

int GenerateFromSettings(const platform::ProfileFile& profile, std::string_view default_save_folder,
                         std::string_view program, std::ostream& out, std::ostream& err) {
  // Not const, because the font face is moved out below; the record stays intact for the path
  // printed at the end.
  StoredSettings stored = ReadStoredSettings(profile, default_save_folder);
  try {
    GenerateDeskPage(
        GatherPageInputs(stored.record, StoredPageOptions(stored), std::move(stored.font_face)));
  } catch (const CFileException& failure) {
    err << program << ": " << Said(failure.GetErrorMessage()) << '\n';
    return kExitFileError;
  }
  out << DeskPagePath(stored.record.save_folder) << '\n';
  return kExitSuccess;
}

int ExportBookmarksFromSettings(const platform::ProfileFile& profile,
                                std::string_view default_save_folder, const std::string& file,
                                std::string_view program, std::ostream& out, std::ostream& err) {
  const StoredSettings stored = ReadStoredSettings(profile, default_save_folder);
  try {
    ExportBookmarks(stored.record, stored.state.icons, file);
  } catch (const CFileException& failure) {
    err << program << ": " << Said(failure.GetErrorMessage()) << '\n';
    return kExitFileError;
  }
  // The path is echoed as it was given, not made absolute.
  out << file << '\n';
  return kExitSuccess;
}

}  // namespace orlenta
