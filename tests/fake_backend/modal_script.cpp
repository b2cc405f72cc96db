/*
 * Each request goes through the same steps: log the owner, log what was asked, then take the front
 * answer off that kind's own queue. Logging comes first, so a request with no answer left is still
 * on record when the test fails. ADD_FAILURE does not stop the test, so such a request must still
 * return something, and it gets what a cancel would give. Owners of all kinds share one list,
 * while answers of different kinds never hold each other up.
 */
#include "fake_backend/modal_script.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace window_test {

// GoogleTest finds this overload through the argument's namespace. Hex is sticky on a stream, so
// dec is put back for whatever prints next.
void PrintTo(const Box& box, std::ostream* out) {
  *out << "{text " << std::quoted(box.text) << ", caption " << std::quoted(box.caption)
       << ", flags 0x" << std::hex << box.flags << std::dec << "}";
}

void PrintTo(const SaveFileQuestion& question, std::ostream* out) {
  *out << "{title " << std::quoted(question.title) << ", proposed "
       << std::quoted(question.proposed_name) << ", type " << std::quoted(question.type_name) << " "
       << std::quoted(question.patterns) << "}";
}

// Adds behind answers still waiting: {1, 2} and then {3} are given as 1, 2, 3.
void ModalScript::Answer(std::initializer_list<int> answers) {
  answers_.insert(answers_.end(), answers);
}

int ModalScript::ShowBox(const platform::DialogHost* owner, std::string_view text,
                         std::string_view caption, UINT flags) {
  owners_.push_back(owner);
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

std::optional<COLORREF> ModalScript::PickColor(const platform::DialogHost* owner, COLORREF initial,
                                               std::array<COLORREF, 16>& custom_colors) {
  owners_.push_back(owner);
  color_requests_.push_back(ColorRequest{initial, custom_colors});
  if (color_answers_.empty()) {
    ADD_FAILURE() << "unexpected colour picker";
    return std::nullopt;
  }
  const ColorAnswer answer = color_answers_.front();
  color_answers_.pop_front();
  // Runs before the colour is returned, so custom colours defined in a cancelled picker are kept
  // too. Each index must be 0 to 15, as nothing checks it here.
  for (const auto& [index, color] : answer.defined_custom_colors) custom_colors[index] = color;
  return answer.color;
}

bool ModalScript::PickFont(const platform::DialogHost* owner, platform::FontDescription& font,
                           int size_min, int size_max) {
  owners_.push_back(owner);
  font_requests_.push_back(FontRequest{font.lfFaceName, font.lfHeight, size_min, size_max});
  if (font_answers_.empty()) {
    ADD_FAILURE() << "unexpected font picker";
    return false;
  }
  const std::optional<std::string> face = font_answers_.front();
  font_answers_.pop_front();
  // A scripted cancel uses up its answer and leaves the caller's font untouched.
  if (!face) return false;
  font.lfFaceName = *face;
  // The height is 24 whatever size_min and size_max say; the limits are only recorded.
  font.lfHeight = 24;
  font.lfWeight = 700;
  font.lfItalic = true;
  return true;
}

std::string ModalScript::PickFolder(const platform::DialogHost* owner, std::string_view title) {
  owners_.push_back(owner);
  folder_titles_.emplace_back(title);
  if (folder_answers_.empty()) {
    ADD_FAILURE() << "unexpected folder browser";
    return {};
  }
  std::string path = folder_answers_.front();
  folder_answers_.pop_front();
  return path;
}

std::string ModalScript::PickSaveFile(const platform::DialogHost* owner,
                                      const platform::SaveFileRequest& request) {
  owners_.push_back(owner);
  save_file_questions_.push_back(
      SaveFileQuestion{std::string(request.title), std::string(request.proposed_name),
                       std::string(request.type_name), std::string(request.patterns),
                       std::string(request.extension)});
  if (save_file_answers_.empty()) {
    ADD_FAILURE() << "unexpected save dialog";
    return {};
  }
  std::string path = save_file_answers_.front();
  save_file_answers_.pop_front();
  return path;
}

}  // namespace window_test
