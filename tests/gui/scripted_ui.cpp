/*
 * Stands in for the UI services while a ScriptedUi lives: the constructor installs it and keeps
 * the one before, which the destructor puts back. A box takes the oldest queued answer; with none
 * queued it fails the test.
 */
#include "gui/scripted_ui.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace gui_test {

void PrintTo(const Box& box, std::ostream* out) {
  *out << "{text " << std::quoted(box.text) << ", caption " << std::quoted(box.caption)
       << ", flags 0x" << std::hex << box.flags << std::dec << "}";
}

ScriptedUi::ScriptedUi() : previous_(platform::InstallUiServices(this)) {}

ScriptedUi::~ScriptedUi() { platform::InstallUiServices(previous_); }

// Appends, so Answer({IDYES}) and then Answer({IDNO}) answer the next two boxes in that order.
void ScriptedUi::Answer(std::initializer_list<int> answers) {
  answers_.insert(answers_.end(), answers);
}

int ScriptedUi::MessageBox(std::string_view text, std::string_view caption, UINT flags) {
  // Recorded before the queue is looked at, since the failure below prints boxes_.back().
  boxes_.push_back(Box{std::string(text), std::string(caption), flags});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected box " << testing::PrintToString(boxes_.back());
    // What closing the box would answer: never a Yes.
    return IDCANCEL;
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedUi::OpenHelp(const std::string& help_file) { help_files_.push_back(help_file); }

}  // namespace gui_test
