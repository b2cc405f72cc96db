/*
 * Opens the dialog on the fake backend and turns clicks, typing and a confirmed generation into
 * calls on its host.
 */
#include "window/window_fixture.h"

#include "res/resource_ids.h"

namespace window_test {

testing::AssertionResult WindowTest::Open() {
  if (!dialog_.Create()) return testing::AssertionFailure() << "the window was not created";
  // The window system paints the window it has just shown.
  Host().DeliverPosted();
  if (!Host().IsWindowShown()) return testing::AssertionFailure() << "the window is not shown";
  return testing::AssertionSuccess();
}

fake_backend::FakeDialogHost& WindowTest::Host() {
  // The cast is unchecked and holds only while the dialog runs on the fake backend.
  return static_cast<fake_backend::FakeDialogHost&>(dialog_.Host());
}

void WindowTest::ClickTab(int index) { Host().SelectTab(orlenta::res::IDC_TAB, index); }

void WindowTest::TypeInto(int id, std::string_view text) {
  Host().Click(id);
  Host().Type(text);
}

void WindowTest::GenerateConfirmed() {
  // Queued before the click, which uses up both answers in this order.
  ui_.Answer({IDYES, IDOK});
  ClickButton(orlenta::res::IDC_GENERATE);
}

}  // namespace window_test
