// The Win32 dialog host under the system's dialog manager: what reaches the
// dialog object, decoded, and what the system goes on doing itself.
#include "backends/win32/win32_dialog_host.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/gdi.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"
#include "support/desktop_turn_win32.h"

namespace {

using namespace orlenta::res;
using platform::Message;

// Records what the dialog is told and takes the keys it is told to; a close
// request ends the run, as the framework's default does.
class RecordingEvents : public platform::DialogEvents {
 public:
  platform::DialogHost* host = nullptr;
  std::function<bool(const Message&)> take_key = [](const Message&) { return false; };
  std::function<void(const Message&)> on_message = [](const Message&) {};
  std::vector<Message> keys;
  std::vector<Message> messages;

  bool OnKey(const Message& message) override {
    keys.push_back(message);
    return take_key(message);
  }
  LRESULT OnMessage(const Message& message) override {
    messages.push_back(message);
    on_message(message);
    if (message.message == WM_CLOSE) host->EndModal(IDCANCEL);
    return 0;
  }
  bool OnDragOver(int /*id*/, const platform::DropData& /*data*/) override { return false; }
  void OnDrop(int /*id*/, const platform::DropData& /*data*/) override {}

  std::vector<Message> Received(UINT kind) const {
    std::vector<Message> found;
    for (const Message& message : messages) {
      if (message.message == kind) found.push_back(message);
    }
    return found;
  }
  // The button clicks among the commands: the edits' notices come too.
  std::vector<Message> Clicks() const {
    std::vector<Message> found;
    for (const Message& command : Received(WM_COMMAND)) {
      if (command.code == BN_CLICKED) found.push_back(command);
    }
    return found;
  }
};

class Win32DialogHostTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    ASSERT_TRUE(::InitCommonControlsEx(&classes));
  }

  void SetUp() override {
    events_.host = &host_;
    host_.CreateControls();
    ASSERT_NE(host_.window(), nullptr);
    host_.ShowCentred();
  }

  HWND Window() const { return host_.window(); }
  HWND Control(int id) const { return ::GetDlgItem(host_.window(), id); }

  // Posts the messages and a close request after them, and runs the dialog
  // until the close ends it.
  void RunThrough(std::initializer_list<MSG> posted) {
    for (const MSG& message : posted) {
      ::PostMessageA(message.hwnd, message.message, message.wParam, message.lParam);
    }
    ::PostMessageA(Window(), WM_CLOSE, 0, 0);
    host_.RunModal();
  }

  testing_support::DesktopTurn desktop_;
  platform::win32::DpiScale scale_;
  RecordingEvents events_;
  platform::win32::Win32DialogHost host_{Dialog102(), events_, scale_};
};

TEST_F(Win32DialogHostTest, KeysReachTheDialogBeforeTheDialogManagerWhichGetsTheOnesNotTaken) {
  host_.SetFocus(UrlEditId(1));
  events_.take_key = [](const Message& key) { return key.key == VK_RETURN; };
  RunThrough({{Control(UrlEditId(1)), WM_KEYDOWN, VK_RETURN, 0},
              {Control(UrlEditId(1)), WM_KEYDOWN, VK_TAB, 0}});

  ASSERT_EQ(events_.keys.size(), 2u);
  EXPECT_EQ(events_.keys[0].key, static_cast<UINT>(VK_RETURN));
  EXPECT_EQ(events_.keys[0].control_id, UrlEditId(1));
  EXPECT_EQ(events_.keys[1].key, static_cast<UINT>(VK_TAB));
  // Enter, taken, pressed no button; Tab went on to the next tab stop.
  EXPECT_TRUE(events_.Clicks().empty());
  EXPECT_EQ(::GetFocus(), Control(NameEditId(1)));
}

// What the keyboard gives a Japanese system: whole characters, which the
// program reads back in its code page.
TEST_F(Win32DialogHostTest, TypedDoubleByteCharactersReachTheEditWhole) {
  host_.SetFocus(UrlEditId(1));
  for (const wchar_t typed : {L'\u8868', L'\u793A', L'\uFF76'}) {  // 表示ｶ
    ::PostMessageW(Control(UrlEditId(1)), WM_CHAR, typed, 1);
  }
  RunThrough({});
  EXPECT_EQ(host_.GetText(UrlEditId(1)), "\x95\x5c\x8e\xa6\xb6");
}

// Only a session that does end is the dialog's last chance to save.
TEST_F(Win32DialogHostTest, TheEndOfTheSessionReachesTheDialogOnlyWhenItEnds) {
  ::SendMessageA(Window(), WM_ENDSESSION, FALSE, 0);
  EXPECT_TRUE(events_.Received(WM_ENDSESSION).empty());
  ::SendMessageA(Window(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(events_.Received(WM_ENDSESSION).size(), 1u);
}

// The window goes with the host, after the dialog has ended its run.
TEST_F(Win32DialogHostTest, ACloseRequestReachesTheDialogOnceAndTheWindowOutlivesTheRun) {
  RunThrough({});
  EXPECT_EQ(events_.Received(WM_CLOSE).size(), 1u);
  EXPECT_TRUE(::IsWindow(Window()));
}

TEST_F(Win32DialogHostTest, ButtonClicksAndTabSwitchesArriveWithTheirControlAndCode) {
  RunThrough({{Control(IDC_GENERATE), BM_CLICK, 0, 0}});
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>("a");
  for (int index : {0, 1}) {
    ::SendMessageA(Control(IDC_TAB), TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
  }
  // What a click on the second tab does: the selection, then the notice.
  NMHDR selected{Control(IDC_TAB), static_cast<UINT_PTR>(IDC_TAB),
                 static_cast<UINT>(TCN_SELCHANGE)};
  ::SendMessageA(Window(), WM_NOTIFY, IDC_TAB, reinterpret_cast<LPARAM>(&selected));

  const auto commands = events_.Clicks();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].control_id, IDC_GENERATE);
  EXPECT_EQ(commands[0].code, static_cast<UINT>(BN_CLICKED));
  const auto notices = events_.Received(WM_NOTIFY);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].control_id, IDC_TAB);
  EXPECT_EQ(notices[0].code, static_cast<UINT>(TCN_SELCHANGE));
}

TEST_F(Win32DialogHostTest, TheSpinnersStepArrivesWithItsNewPositionOnce) {
  host_.SetUpDownRange(IDC_SIZE_SPIN, 1, 7);
  host_.SetUpDownPos(IDC_SIZE_SPIN, 5);
  host_.SetFocus(IDC_SIZE_EDIT);
  RunThrough({{Control(IDC_SIZE_EDIT), WM_KEYDOWN, VK_UP, 0},
              {Control(IDC_SIZE_EDIT), WM_KEYUP, VK_UP, 0}});

  const auto steps = events_.Received(WM_VSCROLL);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].control_id, IDC_SIZE_SPIN);
  EXPECT_EQ(steps[0].position, 6);
  EXPECT_EQ(host_.GetText(IDC_SIZE_EDIT), "6");
}

// What a screen reader reads of a control: its name and its role.
struct Accessible {
  std::wstring name;
  long role = 0;
};

Accessible AccessibleOf(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
    return {};
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  Accessible read;
  BSTR name = nullptr;
  if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr) {
    read.name = name;
    ::SysFreeString(name);
  }
  VARIANT role{};
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) read.role = role.lVal;
  object->Release();
  return read;
}

// The template's names reach a screen reader; the rest of what it reads is
// the system's.
TEST_F(Win32DialogHostTest, ControlsCarryTheirAccessibleNamesAndKeepTheSystemsRoles) {
  // The objects pass through COM, in the program's apartment.
  ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
  const Accessible url = AccessibleOf(Control(UrlEditId(3)));
  EXPECT_EQ(url.name, L"URL 3");
  EXPECT_EQ(url.role, ROLE_SYSTEM_TEXT);
  const Accessible name = AccessibleOf(Control(NameEditId(13)));
  EXPECT_EQ(name.name, L"\u8868\u793A\u540D 13");  // 表示名 13
  // A control the template does not name is read by what it shows.
  wchar_t shown[64] = {};
  ::GetWindowTextW(Control(IDC_GENERATE), shown, 64);
  EXPECT_EQ(AccessibleOf(Control(IDC_GENERATE)).name, shown);
  ::OleUninitialize();
}

// A stored size outside 1 to 7 is shown as it is at every paint, which
// sets the position and then the range; a step brings it into the range.
TEST_F(Win32DialogHostTest, APositionOutsideTheRangeStaysInTheBuddyUntilAStep) {
  for (int paint = 0; paint < 2; ++paint) {
    host_.SetUpDownPos(IDC_SIZE_SPIN, 12);
    host_.SetUpDownRange(IDC_SIZE_SPIN, 1, 7);
    EXPECT_EQ(host_.GetText(IDC_SIZE_EDIT), "12") << "paint " << paint;
  }
  host_.SetFocus(IDC_SIZE_EDIT);
  RunThrough({{Control(IDC_SIZE_EDIT), WM_KEYDOWN, VK_DOWN, 0},
              {Control(IDC_SIZE_EDIT), WM_KEYUP, VK_DOWN, 0}});
  EXPECT_EQ(host_.GetText(IDC_SIZE_EDIT), "7");

  host_.SetUpDownPos(IDC_SIZE_SPIN, 3);
  EXPECT_EQ(host_.GetText(IDC_SIZE_EDIT), "3");
  EXPECT_EQ(::SendMessageA(Control(IDC_SIZE_SPIN), UDM_GETPOS32, 0, 0), 3);
}

TEST_F(Win32DialogHostTest, OwnerDrawnLabelsAreDrawnByTheDialogInTheirOwnCoordinates) {
  std::vector<CRect> drawn;
  events_.on_message = [&](const Message& message) {
    if (message.message != WM_DRAWITEM || message.control_id != IDC_HOME_PAGE_LABEL) return;
    drawn.push_back(message.draw_item->rcItem);
    message.draw_item->pDC->FillRect(message.draw_item->rcItem, CBrush{RGB(0, 0, 255)});
  };
  host_.Move(IDC_HOME_PAGE_LABEL, CRect{25, 320, 240, 340}, true);
  ::UpdateWindow(Control(IDC_HOME_PAGE_LABEL));

  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), (CRect{0, 0, 215, 20}));
  EXPECT_EQ(host_.ControlRect(IDC_HOME_PAGE_LABEL), (CRect{25, 320, 240, 340}));
}

// The pointer's shape over the window is the dialog's when it names one, and
// the system's otherwise.
TEST_F(Win32DialogHostTest, ACursorRequestIsAnsweredByTheDialogOnlyWhenItNamesACursor) {
  const platform::Picture hand{};
  bool name_one = false;
  events_.on_message = [&](const Message& message) {
    if (message.message == WM_SETCURSOR) host_.SetCursor(name_one ? &hand : nullptr);
  };
  const auto ask = [&] {
    return ::SendMessageA(Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Window()),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  };
  EXPECT_EQ(ask(), FALSE);
  name_one = true;
  EXPECT_EQ(ask(), TRUE);
}

TEST_F(Win32DialogHostTest, ControlsAnswerWhatTheFrameworkAsks) {
  host_.SetText(UrlEditId(1), "\x95\x5c\x8e\xa6");  // 表示 in code page 932
  EXPECT_EQ(host_.GetText(UrlEditId(1)), "\x95\x5c\x8e\xa6");
  host_.SetCheck(IDC_STYLE_CHECK, BST_CHECKED);
  EXPECT_EQ(host_.GetCheck(IDC_STYLE_CHECK), BST_CHECKED);
  host_.InsertTab(IDC_TAB, 0, "link");
  host_.InsertTab(IDC_TAB, 1, "detail");
  EXPECT_EQ(host_.GetCurSel(IDC_TAB), 0);
  host_.Show(UrlEditId(1), SW_HIDE);
  EXPECT_FALSE(host_.CanTakeFocus(UrlEditId(1)));
  EXPECT_FALSE(host_.CanTakeFocus(IDC_HOME_PAGE_LABEL));  // disabled
  EXPECT_TRUE(host_.CanTakeFocus(IDC_GENERATE));
}

}  // namespace
