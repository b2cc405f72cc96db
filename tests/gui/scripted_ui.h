#pragma once

#include <array>
#include <deque>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backends/qt/qt_backend.h"

namespace gui_test {

// One message box as the program asked for it.
struct Box {
  std::string text;
  std::string caption;
  UINT flags = 0;

  friend bool operator==(const Box&, const Box&) = default;
};

void PrintTo(const Box& box, std::ostream* out);

// One answer of the colour picker: the colour picked (none: cancelled), and the
// custom colours the user defines while it is open.
struct ColorAnswer {
  std::optional<COLORREF> color;
  std::vector<std::pair<int, COLORREF>> defined_custom_colors;
};

// What a colour picker was opened with.
struct ColorRequest {
  COLORREF initial = 0;
  std::array<COLORREF, 16> custom_colors{};
};

// What a font picker was opened with.
struct FontRequest {
  std::string face;
  int height = 0;
  int size_min = 0;
  int size_max = 0;
};

// The Qt backend with the system's boxes and shell stood in for: records every
// box and help request, answers boxes from a script, and fails the running
// test on a box nobody scripted. Its windows are the real ones.
class ScriptedUi : public platform::qt::QtBackend {
 public:
  ScriptedUi() = default;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  // Answers for the next boxes, in the order they will be shown.
  void Answer(std::initializer_list<int> answers);
  bool AllAnswersUsed() const {
    return answers_.empty() && color_answers_.empty() && font_answers_.empty() &&
           folder_answers_.empty();
  }

  const std::vector<Box>& boxes() const { return boxes_; }
  const std::vector<std::string>& help_files() const { return help_files_; }

  // Answers for the next pickers and browsers, in order.
  void AnswerColor(ColorAnswer answer) { color_answers_.push_back(std::move(answer)); }
  // A face picked with a size, bold and italic that the program must drop;
  // none: cancelled.
  void AnswerFont(std::optional<std::string> face) { font_answers_.push_back(std::move(face)); }
  // The folder chosen; empty: cancelled.
  void AnswerFolder(std::string path) { folder_answers_.push_back(std::move(path)); }

  const std::vector<ColorRequest>& color_requests() const { return color_requests_; }
  const std::vector<FontRequest>& font_requests() const { return font_requests_; }
  const std::vector<std::string>& folder_titles() const { return folder_titles_; }
  const std::vector<std::string>& opened() const { return opened_; }

  int MessageBox(platform::DialogHost* owner, std::string_view text, std::string_view caption,
                 UINT flags) override;
  void OpenHelp(const std::string& help_file) override;
  std::optional<COLORREF> ChooseColor(platform::DialogHost* owner, COLORREF initial,
                                      std::array<COLORREF, 16>& custom_colors) override;
  bool ChooseFont(platform::DialogHost* owner, platform::FontDescription& font, int size_min,
                  int size_max) override;
  std::string BrowseForFolder(platform::DialogHost* owner, std::string_view title) override;
  void ShellOpen(std::string_view target) override;

 private:
  std::deque<int> answers_;
  std::vector<Box> boxes_;
  std::vector<std::string> help_files_;
  std::deque<ColorAnswer> color_answers_;
  std::deque<std::optional<std::string>> font_answers_;
  std::deque<std::string> folder_answers_;
  std::vector<ColorRequest> color_requests_;
  std::vector<FontRequest> font_requests_;
  std::vector<std::string> folder_titles_;
  std::vector<std::string> opened_;
};

}  // namespace gui_test
