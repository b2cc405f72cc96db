// Dialog 102 as the system's dialog manager builds it from the template made
// in memory: the window and each control as the template describes them.
#include "backends/win32/dialog_resource.h"

#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "os/wide_text_win32.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"

namespace {

using namespace orlenta::res;
using platform::ControlKind;
using platform::ControlTemplate;

// Returning FALSE for every message, WM_INITDIALOG included, leaves the dialog to its default
// handling, so what the tests see comes from the template and the system's own controls.
INT_PTR CALLBACK LeaveEverythingToTheSystem(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// In UTF-8, as the template's texts are.
std::string Utf8Text(HWND window) {
  // The array holds 511 characters and the ending NUL; a longer window text would be cut and then
  // differ from the template's.
  wchar_t text[512] = {};
  ::GetWindowTextW(window, text, 512);
  return platform::win32::Utf8OfWide(text);
}

std::wstring ClassName(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

class DialogResourceTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The template's tab control and spinner are common control classes. They have to be
    // registered before the first dialog is made, since creating a dialog fails when one of its
    // control classes is unknown.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    ASSERT_TRUE(::InitCommonControlsEx(&classes));
  }

  void SetUp() override {
    // The template is kept as DWORDs because the system wants it aligned on a DWORD boundary,
    // which a vector of bytes would not promise.
    resource_ = platform::win32::BuildDialogResource(Dialog102());
    dialog_ = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
                                           reinterpret_cast<const DLGTEMPLATE*>(resource_.data()),
                                           nullptr, LeaveEverythingToTheSystem, 0);
    // A failure here keeps the test's body from running, but TearDown still runs, so it has to
    // cope with a null dialog_.
    ASSERT_NE(dialog_, nullptr) << "error " << ::GetLastError();
  }
  void TearDown() override {
    if (dialog_ != nullptr) ::DestroyWindow(dialog_);
  }

  // A rectangle in dialog units as pixels of this dialog's font: the dialog
  // manager scales the position and the size each on its own.
  RECT Pixels(const platform::DialogUnitRect& units) const {
    // Width and height go in as the right and bottom, so each is rounded apart from the position.
    // With a base unit 7 pixels wide, x 3 and width 3 become 5 and 5, a right edge at 10; mapping
    // the edge 6 itself would round 10.5 instead.
    RECT scaled{units.x, units.y, units.width, units.height};
    ::MapDialogRect(dialog_, &scaled);
    return {scaled.left, scaled.top, scaled.left + scaled.right, scaled.top + scaled.bottom};
  }
  RECT ClientRectOf(int id) const {
    // GetWindowRect answers in screen coordinates. MapWindowPoints then takes the rectangle as two
    // points, its corners, and moves both into the dialog's client area, where Pixels() measures
    // too.
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(dialog_, id), &rect);
    ::MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  std::vector<DWORD> resource_;
  HWND dialog_ = nullptr;
};

TEST_F(DialogResourceTest, TheWindowHasTheCaptionFrameAndSizeOfTheTemplateAndStartsHidden) {
  EXPECT_EQ(Utf8Text(dialog_), "Orlenta");
  const LONG style = ::GetWindowLongW(dialog_, GWL_STYLE);
  // WS_CAPTION is made of two bits, so the masked style is compared with the whole mask; a test
  // for nonzero would pass with one of them alone.
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME | WS_VISIBLE), 0);
  EXPECT_NE(::GetWindowLongW(dialog_, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

  RECT client{};
  ::GetClientRect(dialog_, &client);
  // A template's size is that of the client area, without caption and frame. The client rectangle
  // starts at 0,0, so its right and bottom are the size itself.
  const RECT expected = Pixels({0, 0, 339, 249});
  EXPECT_EQ(client.right, expected.right);
  EXPECT_EQ(client.bottom, expected.bottom);
}

// Without it the tab control, which paints its whole page, would cover them.
TEST_F(DialogResourceTest, ControlsStackInTemplateOrderAboveTheTabControlAndTheFrames) {
  // Template order is kept within each of the two groups: a tab, an edit, a group box and a button
  // in the template are expected as edit, button, tab, group box.
  std::vector<int> expected;
  std::vector<int> beneath;
  for (const ControlTemplate& control : Dialog102().controls) {
    const bool holds_others =
        control.kind == ControlKind::kTab || control.kind == ControlKind::kGroupBox;
    (holds_others ? beneath : expected).push_back(control.id);
  }
  expected.insert(expected.end(), beneath.begin(), beneath.end());
  std::vector<int> created;
  // GW_CHILD gives the child at the top of the Z order and GW_HWNDNEXT the one below it, so the
  // ids are gathered from top to bottom.
  for (HWND child = ::GetWindow(dialog_, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    created.push_back(::GetDlgCtrlID(child));
  }
  EXPECT_EQ(created, expected);
}

TEST_F(DialogResourceTest, EachControlHasTheClassTextAndPlaceOfItsTemplate) {
  for (const ControlTemplate& control : Dialog102().controls) {
    // Names the control's id in each failure below, as the checks themselves do not show which
    // control they are at.
    SCOPED_TRACE(control.id);
    HWND window = ::GetDlgItem(dialog_, control.id);
    ASSERT_NE(window, nullptr);
    // Window class names do not depend on case, so "BUTTON" and "Button" have to count as equal.
    EXPECT_EQ(
        _wcsicmp(ClassName(window).c_str(), platform::win32::WindowStyleOf(control).window_class),
        0);
    if (control.kind != ControlKind::kTab && control.kind != ControlKind::kIcon) {
      EXPECT_EQ(Utf8Text(window), control.text);
    }
    // The spinner places itself against its buddy's right edge.
    if (control.kind == ControlKind::kUpDown) continue;
    // Both rectangles are in pixels of the dialog's client area, so the edges can be compared
    // directly.
    const RECT expected = Pixels(control.rect);
    const RECT placed = ClientRectOf(control.id);
    EXPECT_EQ(placed.left, expected.left);
    EXPECT_EQ(placed.top, expected.top);
    // An icon is sized by its picture, the spinner's buddy narrowed by it.
    if (control.kind == ControlKind::kIcon || control.id == IDC_SIZE_EDIT) continue;
    EXPECT_EQ(placed.right, expected.right);
    EXPECT_EQ(placed.bottom, expected.bottom);
  }
}

// In reading order, the tab row last, beneath the pages it holds; the
// detail page is made hidden.
TEST_F(DialogResourceTest, TabWalksTheShownTabStopsInTabOrderAndGenerateIsTheDefault) {
  // A control counts only when it has the tab stop and is not hidden, because GetNextDlgTabItem
  // passes over hidden controls.
  std::vector<int> expected;
  for (const ControlTemplate* control : platform::TabOrder(Dialog102())) {
    if ((control->styles & platform::kTabStop) != 0 && (control->styles & platform::kHidden) == 0)
      expected.push_back(control->id);
  }
  ASSERT_EQ(expected.back(), IDC_TAB);
  std::vector<int> visited;
  HWND first = ::GetNextDlgTabItem(dialog_, nullptr, FALSE);
  // The walk is a ring and ends when it comes back to its first control. The size limit ends it as
  // well if it never does: one id more than expected is gathered at most, enough to make the
  // comparison fail.
  for (HWND item = first; item != nullptr && visited.size() <= expected.size();) {
    visited.push_back(::GetDlgCtrlID(item));
    item = ::GetNextDlgTabItem(dialog_, item, FALSE);
    if (item == first) break;
  }
  EXPECT_EQ(visited, expected);
  // DM_GETDEFID returns the id in the low word and a flag in the high word, so the whole result
  // would never equal the id.
  EXPECT_EQ(LOWORD(::SendMessageW(dialog_, DM_GETDEFID, 0, 0)), IDC_GENERATE);
}

TEST_F(DialogResourceTest, TheSpinnerTakesTheSizeEditAsBuddyAndSitsInsideItsRightEdge) {
  HWND spinner = ::GetDlgItem(dialog_, IDC_SIZE_SPIN);
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(spinner, UDM_GETBUDDY, 0, 0)),
            ::GetDlgItem(dialog_, IDC_SIZE_EDIT));
  const auto edit = std::ranges::find(Dialog102().controls, IDC_SIZE_EDIT, &ControlTemplate::id);
  // The edit's place as the template gives it, before the spinner takes its share; the edit's
  // window has been narrowed by now.
  const RECT template_edit = Pixels(edit->rect);
  const RECT spin = ClientRectOf(IDC_SIZE_SPIN);
  const RECT narrowed = ClientRectOf(IDC_SIZE_EDIT);
  // The two may share the edit's border, two pixels wide.
  constexpr int kBorder = 2;
  // With the template's right edge at 200, the spinner may end from 198 to 200. If it then starts
  // at 184, the edit has to end from 184 to 186, so there is neither a gap nor more than the
  // border shared.
  EXPECT_LE(spin.right, template_edit.right);
  EXPECT_GE(spin.right, template_edit.right - kBorder);
  EXPECT_GE(narrowed.right, spin.left);
  EXPECT_LE(narrowed.right, spin.left + kBorder);
  EXPECT_EQ(narrowed.left, template_edit.left);
}

TEST_F(DialogResourceTest, StatesOfTheTemplateHold) {
  for (const int id : {IDC_SIZE_EDIT, IDC_HOVER_CODE, IDC_FOLDER_EDIT}) {
    EXPECT_NE(::GetWindowLongW(::GetDlgItem(dialog_, id), GWL_STYLE) & ES_READONLY, 0) << id;
  }
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog_, IDC_SEPARATOR)));
  // Links the keyboard reaches.
  for (const int id : {IDC_HOME_PAGE_LABEL, IDC_MAIL_LABEL}) {
    HWND label = ::GetDlgItem(dialog_, id);
    EXPECT_TRUE(::IsWindowEnabled(label)) << id;
    EXPECT_NE(::GetWindowLongW(label, GWL_STYLE) & WS_TABSTOP, 0) << id;
  }
  // The dialog procedure handles nothing, so one click leaves the box checked only if its style
  // makes it toggle by itself and it began unchecked.
  HWND check = ::GetDlgItem(dialog_, IDC_STYLE_CHECK);
  ::SendMessageW(check, BM_CLICK, 0, 0);
  EXPECT_EQ(::SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
}

}  // namespace
