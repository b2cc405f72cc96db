// The English texts in the system's own controls, measured with the font the
// dialog gives them: each shows whole in the rectangle the design gave its
// Japanese text.
#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "backends/win32/win32_dialog_host.h"
#include "os/ui_text.h"
#include "os/wide_text_win32.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"
#include "support/desktop_turn_win32.h"
#include "support/no_dialog_events.h"

namespace {

using platform::ControlKind;

// Set before the host is made, which takes the template then.
struct EnglishLanguage {
  // The language is one setting for the process, so it is switched here and put back in the
  // destructor for the tests that follow.
  EnglishLanguage() { platform::SetUiLanguage(platform::UiLanguage::kEnglish); }
  ~EnglishLanguage() { platform::SetUiLanguage(platform::UiLanguage::kJapanese); }
};

// EnglishLanguage is the first base, so it is constructed before the members, host_ among them,
// and destroyed after them. As a member declared below host_ it would act too late.
class EnglishFitWin32Test : private EnglishLanguage, public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The tab and up-down window classes must be registered before CreateControls can make
    // controls of them.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    ASSERT_TRUE(::InitCommonControlsEx(&classes));
  }
  void SetUp() override {
    host_.CreateControls();
    ASSERT_NE(host_.window(), nullptr);
  }

  testing_support::DesktopTurn desktop_;
  platform::win32::DpiScale scale_;
  testing_support::NoDialogEvents events_;
  // Declared last because its initializer uses events_ and scale_, which must exist by then; it is
  // also destroyed before them.
  platform::win32::Win32DialogHost host_{orlenta::res::Dialog102(), events_, scale_};
};

// The width the text needs beside what the control draws around it, and the
// control's width.
struct TextFit {
  int needed = 0;
  int room = 0;
};

// Measures the text in the control's own font and adds an allowance for what that kind of control
// draws beside it. The result is in pixels, as is the client width it is compared with.
TextFit FitOf(HWND control, ControlKind kind, const std::wstring& text) {
  HDC dc = ::GetDC(control);
  // A fresh DC holds the system's default font, so without this selection the widths would be
  // those of another font. The old object goes back before the DC is released.
  const HGDIOBJ old =
      ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE extent{};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  RECT client{};
  ::GetClientRect(control, &client);
  const int edge = ::GetSystemMetrics(SM_CXEDGE);
  // Kinds not named below, such as plain labels, get no allowance.
  int around = 0;
  if (kind == ControlKind::kPushButton || kind == ControlKind::kDefaultPushButton) {
    // Two edges on either side: with an SM_CXEDGE of 2, a caption 50 pixels wide needs 58.
    around = 4 * edge;
  } else if (kind == ControlKind::kCheckBox) {
    around = ::GetSystemMetrics(SM_CXMENUCHECK) + metrics.tmAveCharWidth;
  } else if (kind == ControlKind::kGroupBox) {
    around = 2 * metrics.tmAveCharWidth;
  }
  return {extent.cx + around, client.right - client.left};
}

TEST_F(EnglishFitWin32Test, EveryTextFitsItsControlInTheDialogsFont) {
  int measured = 0;
  for (const auto& control : orlenta::res::Dialog102().controls) {
    // Left out are controls without text, those that do not draw it as FitOf assumes, and the
    // separator.
    if (control.text.empty() || control.kind == ControlKind::kOwnerDrawButton ||
        control.kind == ControlKind::kTab || control.id == orlenta::res::IDC_SEPARATOR) {
      continue;
    }
    const HWND window = ::GetDlgItem(host_.window(), control.id);
    ASSERT_NE(window, nullptr) << "control " << control.id;
    const TextFit fit = FitOf(window, control.kind, platform::win32::WideOfUtf8(control.text));
    EXPECT_LE(fit.needed, fit.room) << "control " << control.id << ": " << control.text;
    ++measured;
  }
  // Guards against a pass that measured next to nothing, as when the conditions above skip too
  // much.
  EXPECT_GE(measured, 15);
}

}  // namespace
