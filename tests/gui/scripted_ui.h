#pragma once

#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui_services.h"

namespace gui_test {

// One message box as the program asked for it.
struct Box {
  std::string text;
  std::string caption;
  UINT flags = 0;

  friend bool operator==(const Box&, const Box&) = default;
};

void PrintTo(const Box& box, std::ostream* out);

// Stands in for the system's boxes and shell while installed: records every
// box and help request, answers boxes from a script, and fails the running
// test on a box nobody scripted.
class ScriptedUi : public platform::UiServices {
 public:
  ScriptedUi();
  ~ScriptedUi() override;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  // Answers for the next boxes, in the order they will be shown.
  void Answer(std::initializer_list<int> answers);
  bool AllAnswersUsed() const { return answers_.empty(); }

  const std::vector<Box>& boxes() const { return boxes_; }
  const std::vector<std::string>& help_files() const { return help_files_; }

  int MessageBox(std::string_view text, std::string_view caption, UINT flags) override;
  void OpenHelp(const std::string& help_file) override;

 private:
  platform::UiServices* previous_;
  std::deque<int> answers_;
  std::vector<Box> boxes_;
  std::vector<std::string> help_files_;
};

}  // namespace gui_test
