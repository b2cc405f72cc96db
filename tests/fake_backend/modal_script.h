#pragma once

#include <array>
#include <deque>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/dialog_host.h"
#include "framework/gdi.h"

namespace window_test {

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

// What a save dialog was opened with.
struct SaveFileQuestion {
  std::string title;
  std::string proposed_name;
  std::string type_name;
  std::string patterns;
  std::string extension;

  friend bool operator==(const SaveFileQuestion&, const SaveFileQuestion&) = default;
};

void PrintTo(const SaveFileQuestion& question, std::ostream* out);

// The user at the program's modal boxes, pickers and browser, and the shell:
// records every request with its owner, answers from a script in order, and
// fails the running test on a request nobody scripted. A backend for tests
// hands its boxes, pickers, browser, help and "open" to it.
class ModalScript {
 public:
  ModalScript() = default;
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Answers for the next boxes, in the order they will be shown.
  void Answer(std::initializer_list<int> answers);
  // Answers for the next pickers and browsers, in order.
  void AnswerColor(ColorAnswer answer) { color_answers_.push_back(std::move(answer)); }
  // A face picked with a size, bold and italic that the program must drop;
  // none: cancelled.
  void AnswerFont(std::optional<std::string> face) { font_answers_.push_back(std::move(face)); }
  // The folder chosen; empty: cancelled.
  void AnswerFolder(std::string path) { folder_answers_.push_back(std::move(path)); }
  // The file chosen in a save dialog; empty: cancelled.
  void AnswerSaveFile(std::string path) { save_file_answers_.push_back(std::move(path)); }
  bool AllAnswersUsed() const {
    return answers_.empty() && color_answers_.empty() && font_answers_.empty() &&
           folder_answers_.empty() && save_file_answers_.empty();
  }

  const std::vector<Box>& boxes() const { return boxes_; }
  const std::vector<ColorRequest>& color_requests() const { return color_requests_; }
  const std::vector<FontRequest>& font_requests() const { return font_requests_; }
  const std::vector<std::string>& folder_titles() const { return folder_titles_; }
  const std::vector<SaveFileQuestion>& save_file_questions() const { return save_file_questions_; }
  // The owner of every box, picker and browser, in the order they were shown.
  const std::vector<const platform::DialogHost*>& owners() const { return owners_; }
  const std::vector<std::string>& help_files() const { return help_files_; }
  const std::vector<std::string>& opened() const { return opened_; }

  int ShowBox(const platform::DialogHost* owner, std::string_view text, std::string_view caption,
              UINT flags);
  std::optional<COLORREF> PickColor(const platform::DialogHost* owner, COLORREF initial,
                                    std::array<COLORREF, 16>& custom_colors);
  bool PickFont(const platform::DialogHost* owner, platform::FontDescription& font, int size_min,
                int size_max);
  std::string PickFolder(const platform::DialogHost* owner, std::string_view title);
  std::string PickSaveFile(const platform::DialogHost* owner,
                           const platform::SaveFileRequest& request);
  void RecordHelp(const std::string& help_file) { help_files_.push_back(help_file); }
  void RecordOpen(std::string_view target) { opened_.emplace_back(target); }

 private:
  std::deque<int> answers_;
  std::deque<ColorAnswer> color_answers_;
  std::deque<std::optional<std::string>> font_answers_;
  std::deque<std::string> folder_answers_;
  std::deque<std::string> save_file_answers_;
  std::vector<Box> boxes_;
  std::vector<ColorRequest> color_requests_;
  std::vector<FontRequest> font_requests_;
  std::vector<std::string> folder_titles_;
  std::vector<SaveFileQuestion> save_file_questions_;
  std::vector<const platform::DialogHost*> owners_;
  std::vector<std::string> help_files_;
  std::vector<std::string> opened_;
};

// A backend whose boxes, pickers, browser, help and shell are the modal
// script's, which fails the running test on a box nobody scripted; its
// windows are Base's.
template <class Base>
class ScriptedBackend : public Base, public ModalScript {
 public:
  using Base::Base;

  int MessageBox(platform::DialogHost* owner, std::string_view text, std::string_view caption,
                 UINT flags) override {
    return ShowBox(owner, text, caption, flags);
  }
  std::optional<COLORREF> ChooseColor(platform::DialogHost* owner, COLORREF initial,
                                      std::array<COLORREF, 16>& custom_colors) override {
    return PickColor(owner, initial, custom_colors);
  }
  bool ChooseFont(platform::DialogHost* owner, platform::FontDescription& font, int size_min,
                  int size_max) override {
    return PickFont(owner, font, size_min, size_max);
  }
  std::string BrowseForFolder(platform::DialogHost* owner, std::string_view title) override {
    return PickFolder(owner, title);
  }
  std::string ChooseSaveFile(platform::DialogHost* owner,
                             const platform::SaveFileRequest& request) override {
    return PickSaveFile(owner, request);
  }
  void OpenHelp(const std::string& help_file) override { RecordHelp(help_file); }
  void ShellOpen(std::string_view target) override { RecordOpen(target); }
};

}  // namespace window_test
