#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fake_backend/fake_backend.h"
#include "support/scripted_window_test.h"

namespace window_test {

// The main window on the fake backend, every box answered by the script.
class WindowTest : public testing_support::ScriptedWindowTest<fake_backend::FakeBackend> {
 public:
  // Creates, initialises and shows the window, as the start of the modal run.
  testing::AssertionResult Open();
  fake_backend::FakeDialogHost& Host();
  void ClickTab(int index);
  void ClickButton(int id) { Host().Click(id); }
  // A key pressed where the keyboard focus is.
  void Press(UINT key, UINT modifiers = 0) { Host().Press(key, modifiers); }
  // A click into the edit, then the text typed there.
  void TypeInto(int id, std::string_view text);
  // The generate button on the detail page, confirmed: the page is written.
  void GenerateConfirmed();
};

}  // namespace window_test
