// The Win32 dialog host under the system's dialog manager: what reaches the
// dialog object, decoded, and what the system goes on doing itself.
#include "backends/win32/win32_dialog_host.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/gdi.h"
#include "res/dialog_102.h"
#include "res/pictures.h"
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

  // Every control shown, the detail page's too, which the template makes
  // hidden.
  void SetUp() override {
    events_.host = &host_;
    host_.CreateControls();
    ASSERT_NE(host_.window(), nullptr);
    for (const platform::ControlTemplate& control : Dialog102().controls) {
      if (control.styles & platform::kHidden) host_.Show(control.id, SW_SHOW);
    }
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

// A screen reader's hold on a control's accessible object, which it keeps
// and asks again as the control changes.
class AccessibleObject {
 public:
  explicit AccessibleObject(HWND control) {
    ::AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&object_));
  }
  ~AccessibleObject() {
    if (object_ != nullptr) object_->Release();
  }
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  bool Held() const { return object_ != nullptr; }
  std::wstring Name(long child = CHILDID_SELF) const {
    return Text(&IAccessible::get_accName, child);
  }
  std::wstring Value() const { return Text(&IAccessible::get_accValue); }
  std::wstring Description() const { return Text(&IAccessible::get_accDescription); }
  std::wstring DefaultAction() const { return Text(&IAccessible::get_accDefaultAction); }
  long Role() const { return Number(&IAccessible::get_accRole); }
  long State() const { return Number(&IAccessible::get_accState); }
  long ChildCount() const {
    long count = 0;
    return SUCCEEDED(object_->get_accChildCount(&count)) ? count : 0;
  }
  HRESULT DoDefaultAction() const { return object_->accDoDefaultAction(Child(CHILDID_SELF)); }

 private:
  using TextQuestion = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  using NumberQuestion = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);

  static VARIANT Child(long id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
  }
  std::wstring Text(TextQuestion question, long child = CHILDID_SELF) const {
    BSTR text = nullptr;
    if (FAILED((object_->*question)(Child(child), &text)) || text == nullptr) return {};
    std::wstring read = text;
    ::SysFreeString(text);
    return read;
  }
  long Number(NumberQuestion question) const {
    VARIANT number{};
    return SUCCEEDED((object_->*question)(Child(CHILDID_SELF), &number)) && number.vt == VT_I4
               ? number.lVal
               : 0;
  }

  IAccessible* object_ = nullptr;
};

// The objects pass through COM, in the program's apartment.
class Win32DialogScreenReaderTest : public Win32DialogHostTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    Win32DialogHostTest::SetUp();
  }
  void TearDown() override { ::OleUninitialize(); }
};

// The template's names reach a screen reader; the rest of what it reads of
// an edit is the system's.
TEST_F(Win32DialogScreenReaderTest, ControlsCarryTheirAccessibleNamesAndKeepTheSystemsRoles) {
  const AccessibleObject url(Control(UrlEditId(3)));
  ASSERT_TRUE(url.Held());
  EXPECT_EQ(url.Name(), L"URL 3");
  EXPECT_EQ(url.Role(), ROLE_SYSTEM_TEXT);
  EXPECT_EQ(AccessibleObject(Control(NameEditId(13))).Name(),
            L"\u8868\u793A\u540D 13");  // 表示名 13
  // A control the template does not name is read by what it shows.
  wchar_t shown[64] = {};
  ::GetWindowTextW(Control(IDC_GENERATE), shown, 64);
  EXPECT_EQ(AccessibleObject(Control(IDC_GENERATE)).Name(), shown);
}

// The size is read as a number that the up-down steps, also a stored one
// outside the range it steps in.
TEST_F(Win32DialogScreenReaderTest, TheSizeEditIsASpinButtonWhoseValueIsTheNumberItShows) {
  host_.SetUpDownRange(IDC_SIZE_SPIN, 1, 7);
  const AccessibleObject size(Control(IDC_SIZE_EDIT));
  ASSERT_TRUE(size.Held());
  EXPECT_EQ(size.Role(), ROLE_SYSTEM_SPINBUTTON);
  for (const int position : {4, 12}) {
    host_.SetUpDownPos(IDC_SIZE_SPIN, position);
    EXPECT_EQ(size.Value(), std::to_wstring(position));
  }
}

TEST_F(Win32DialogScreenReaderTest, AColourButtonIsDescribedByItsCodeAsTheCodeChanges) {
  struct Case {
    const char* name;
    int button;
    int code;
  };
  for (const Case& c : {Case{"Background", IDC_BACKCOLOR_BUTTON, IDC_BACKCOLOR_CODE},
                        Case{"Link", IDC_LINK_BUTTON, IDC_LINK_CODE},
                        Case{"Visited", IDC_VISITED_BUTTON, IDC_VISITED_CODE},
                        Case{"Active", IDC_ACTIVE_BUTTON, IDC_ACTIVE_CODE},
                        Case{"Hover", IDC_HOVER_BUTTON, IDC_HOVER_CODE}}) {
    SCOPED_TRACE(c.name);
    host_.SetText(c.code, "FFFFFF");
    const AccessibleObject button(Control(c.button));
    ASSERT_TRUE(button.Held());
    EXPECT_EQ(button.Description(), L"FFFFFF");
    host_.SetText(c.code, "00FF7F");
    EXPECT_EQ(button.Description(), L"00FF7F");
  }
}

// A link's default action is what Space does on it: a click the dialog is
// told of, once the program's loop runs.
TEST_F(Win32DialogScreenReaderTest, TheLinkLabelsAreLinksWhoseDefaultActionClicksThem) {
  for (const int id : {IDC_HOME_PAGE_LABEL, IDC_MAIL_LABEL}) {
    SCOPED_TRACE(id);
    const AccessibleObject link(Control(id));
    ASSERT_TRUE(link.Held());
    EXPECT_EQ(link.Role(), ROLE_SYSTEM_LINK);
    EXPECT_EQ(link.State() & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_LINKED), STATE_SYSTEM_LINKED);
    EXPECT_EQ(link.DefaultAction(), L"\u30B8\u30E3\u30F3\u30D7");  // ジャンプ
    EXPECT_EQ(link.DoDefaultAction(), S_OK);
  }
  RunThrough({});
  std::vector<int> clicked;
  for (const Message& click : events_.Clicks()) clicked.push_back(click.control_id);
  EXPECT_EQ(clicked, (std::vector<int>{IDC_HOME_PAGE_LABEL, IDC_MAIL_LABEL}));
}

// The tab texts are padded with blanks to widen the tabs.
TEST_F(Win32DialogScreenReaderTest, TheTabsAreNamedByTheirTextsWithoutTheirPadding) {
  host_.InsertTab(IDC_TAB, 0, "        link        ");
  host_.InsertTab(IDC_TAB, 1, "  detail  ");
  const AccessibleObject tabs(Control(IDC_TAB));
  ASSERT_TRUE(tabs.Held());
  if (tabs.ChildCount() == 0) {
    GTEST_SKIP() << "the system's object of a tab control has no tabs (Wine's)";
  }
  EXPECT_EQ(tabs.ChildCount(), 2);
  EXPECT_EQ(tabs.Name(1), L"link");
  EXPECT_EQ(tabs.Name(2), L"detail");
}

// The names of controls that changed, as a screen reader hears of them.
std::vector<HWND> renamed;

void CALLBACK NoteRenaming(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object,
                           LONG child, DWORD /*thread*/, DWORD /*time*/) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) renamed.push_back(window);
}

// The font button's name follows its face; a screen reader that holds the
// button hears the new name, and is told of it.
TEST_F(Win32DialogScreenReaderTest, ANewNameReachesAnObjectHeldSinceBeforeIt) {
  struct Case {
    const char* name;
    int id;
  };
  renamed.clear();
  const HWINEVENTHOOK hook =
      ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, NoteRenaming,
                        ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  for (const Case& c :
       {Case{"NamedByTheTemplate", UrlEditId(2)}, Case{"NamedByItsText", IDC_FONT_BUTTON}}) {
    SCOPED_TRACE(c.name);
    host_.SetAccessibleName(c.id, "\xe6\x98\x8e\xe6\x9c\x9d: 1");  // 明朝: 1
    const AccessibleObject held(Control(c.id));
    ASSERT_TRUE(held.Held());
    EXPECT_EQ(held.Name(), L"\u660E\u671D: 1");
    host_.SetAccessibleName(c.id, "\xe6\x98\x8e\xe6\x9c\x9d: 2");
    EXPECT_EQ(held.Name(), L"\u660E\u671D: 2");
  }
  // The notices come through the program's loop.
  RunThrough({});
  ::UnhookWinEvent(hook);
  const HWND url = Control(UrlEditId(2));
  const HWND font = Control(IDC_FONT_BUTTON);
  EXPECT_EQ(renamed, (std::vector<HWND>{url, url, font, font}));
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

// Shows the focus indicators, which Windows hides until the keyboard is used.
void ShowFocusCues(HWND dialog) {
  ::SendMessageW(dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

TEST_F(Win32DialogHostTest, ALabelIsDrawnFocusedWhileItHasTheFocus) {
  std::vector<UINT> states;
  events_.on_message = [&](const Message& message) {
    if (message.message == WM_DRAWITEM && message.control_id == IDC_HOME_PAGE_LABEL) {
      states.push_back(message.draw_item->itemState);
    }
  };
  ShowFocusCues(Window());
  for (const auto& [focus, state] :
       {std::pair{IDC_HOME_PAGE_LABEL, UINT{ODS_FOCUS}}, std::pair{IDC_GENERATE, UINT{0}}}) {
    SCOPED_TRACE(focus);
    host_.SetFocus(focus);
    states.clear();
    ::RedrawWindow(Control(IDC_HOME_PAGE_LABEL), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), state);
  }
}

// What the system says of a label's drawing, as the dialog is told it: the
// focus only where the system shows it, and nothing else.
TEST_F(Win32DialogHostTest, ADrawingIsToldTheFocusOnlyWhereTheSystemShowsIt) {
  struct Case {
    const char* name;
    UINT system_state;
    UINT state;
  };
  std::vector<UINT> states;
  events_.on_message = [&](const Message& message) {
    if (message.message == WM_DRAWITEM) states.push_back(message.draw_item->itemState);
  };
  HDC dc = ::CreateCompatibleDC(nullptr);
  for (const Case& c : {Case{"Focused", ODS_FOCUS, ODS_FOCUS},
                        Case{"FocusedWithTheIndicatorHidden", ODS_FOCUS | ODS_NOFOCUSRECT, 0},
                        Case{"FocusedAndPressed", ODS_FOCUS | ODS_SELECTED, ODS_FOCUS},
                        Case{"Pressed", ODS_SELECTED, 0}}) {
    SCOPED_TRACE(c.name);
    DRAWITEMSTRUCT item{.CtlType = ODT_BUTTON,
                        .CtlID = IDC_MAIL_LABEL,
                        .itemAction = ODA_DRAWENTIRE,
                        .itemState = c.system_state,
                        .hwndItem = Control(IDC_MAIL_LABEL),
                        .hDC = dc,
                        .rcItem = {0, 0, 100, 20}};
    states.clear();
    ::SendMessageW(Window(), WM_DRAWITEM, IDC_MAIL_LABEL, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(states, std::vector<UINT>{c.state});
  }
  ::DeleteDC(dc);
}

// A label's picture, drawn into a bitmap of ours as the label draws itself
// on the screen.
class LabelPicture {
 public:
  explicit LabelPicture(HWND label) : label_(label), dc_(::CreateCompatibleDC(nullptr)) {
    RECT client{};
    ::GetClientRect(label, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width_, -height_, 1, 32, BI_RGB};
    bitmap_ = ::CreateDIBSection(dc_, &format, DIB_RGB_COLORS, &bits_, nullptr, 0);
    ::SelectObject(dc_, bitmap_);
  }
  ~LabelPicture() {
    ::DeleteDC(dc_);
    ::DeleteObject(bitmap_);
  }
  LabelPicture(const LabelPicture&) = delete;
  LabelPicture& operator=(const LabelPicture&) = delete;

  // Over what the bitmap holds.
  void Draw() { ::SendMessageW(label_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT); }
  // Whether every pixel is of the colour.
  bool AllOf(COLORREF color) const {
    const auto* pixels = static_cast<const DWORD*>(bits_);
    const DWORD bgr = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
    return std::all_of(pixels, pixels + width_ * height_,
                       [&](DWORD pixel) { return (pixel & 0xFFFFFF) == bgr; });
  }

 private:
  HWND label_;
  HDC dc_;
  int width_ = 0;
  int height_ = 0;
  HBITMAP bitmap_ = nullptr;
  void* bits_ = nullptr;
};

// Each drawing of a label starts from the dialog's background: the focus
// indicator, drawn inverted, leaves nothing once the focus has gone.
TEST_F(Win32DialogHostTest, ALabelsFocusIndicatorLeavesNoTraceOnceTheFocusHasGone) {
  events_.on_message = [](const Message& message) {
    if (message.message == WM_DRAWITEM && (message.draw_item->itemState & ODS_FOCUS) != 0) {
      message.draw_item->pDC->DrawFocusRect(message.draw_item->rcItem);
    }
  };
  ShowFocusCues(Window());
  LabelPicture picture(Control(IDC_MAIL_LABEL));
  const COLORREF background = ::GetSysColor(COLOR_3DFACE);
  host_.SetFocus(IDC_MAIL_LABEL);
  picture.Draw();
  EXPECT_FALSE(picture.AllOf(background));
  host_.SetFocus(IDC_GENERATE);
  picture.Draw();
  EXPECT_TRUE(picture.AllOf(background));
}

// The dialog follows the pointer over what it draws itself and takes the
// clicks there, as a push button takes its own.
TEST_F(Win32DialogHostTest, ThePointerOverAnOwnerDrawnLabelReachesTheDialog) {
  // The link page's edits, hidden as on the detail page, would cover the
  // labels.
  for (int slot = 1; slot <= kLinkRowCount; ++slot) {
    host_.Show(UrlEditId(slot), SW_HIDE);
    host_.Show(NameEditId(slot), SW_HIDE);
  }
  struct Case {
    const char* name;
    int id;
    bool through;
  };
  for (const Case& c :
       {Case{"HomePageLabel", IDC_HOME_PAGE_LABEL, true}, Case{"MailLabel", IDC_MAIL_LABEL, true},
        Case{"PushButton", IDC_GENERATE, false}}) {
    SCOPED_TRACE(c.name);
    RECT rect{};
    ::GetWindowRect(Control(c.id), &rect);
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    EXPECT_EQ(::SendMessageW(Control(c.id), WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)) ==
                  HTTRANSPARENT,
              c.through);
    EXPECT_EQ(::WindowFromPoint(centre), c.through ? Window() : Control(c.id));
  }
}

// A page switch by keys selects the tab as the program does, and the
// framework tells the dialog itself.
TEST_F(Win32DialogHostTest, TheProgramSelectsATabWithoutANoticeAndCountsTheTabs) {
  host_.InsertTab(IDC_TAB, 0, "link");
  EXPECT_EQ(host_.GetTabCount(IDC_TAB), 1);
  host_.InsertTab(IDC_TAB, 1, "detail");
  EXPECT_EQ(host_.GetTabCount(IDC_TAB), 2);
  host_.SetCurSel(IDC_TAB, 1);
  RunThrough({});
  EXPECT_EQ(host_.GetCurSel(IDC_TAB), 1);
  for (const Message& notice : events_.Received(WM_NOTIFY)) {
    EXPECT_NE(notice.control_id, IDC_TAB) << "code " << static_cast<int>(notice.code);
  }
}

// Space presses the focused link label as it presses a push button.
TEST_F(Win32DialogHostTest, SpaceOnAFocusedLinkLabelClicksIt) {
  const auto focus = [&](int id) {
    return MSG{Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE};
  };
  const auto space = [&](int id, UINT message) { return MSG{Control(id), message, VK_SPACE, 0}; };
  RunThrough({focus(IDC_HOME_PAGE_LABEL), space(IDC_HOME_PAGE_LABEL, WM_KEYDOWN),
              space(IDC_HOME_PAGE_LABEL, WM_KEYUP), focus(IDC_MAIL_LABEL),
              space(IDC_MAIL_LABEL, WM_KEYDOWN), space(IDC_MAIL_LABEL, WM_KEYUP)});
  std::vector<int> clicked;
  for (const Message& click : events_.Clicks()) clicked.push_back(click.control_id);
  EXPECT_EQ(clicked, (std::vector<int>{IDC_HOME_PAGE_LABEL, IDC_MAIL_LABEL}));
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
  EXPECT_FALSE(host_.CanTakeFocus(IDC_SEPARATOR));  // disabled
  EXPECT_TRUE(host_.CanTakeFocus(IDC_HOME_PAGE_LABEL));
  EXPECT_TRUE(host_.CanTakeFocus(IDC_GENERATE));
}

TEST_F(Win32DialogHostTest, TheIconsComeOnceTheWindowHasFirstPainted) {
  const auto icon_of = [&](WPARAM which) { return ::SendMessageW(Window(), WM_GETICON, which, 0); };
  host_.SetIcon(kIcon128);
  EXPECT_EQ(icon_of(ICON_BIG), 0);
  EXPECT_EQ(::SendMessageW(Control(IDC_VERSION_ICON), STM_GETICON, 0, 0), 0);

  ::UpdateWindow(Window());
  RunThrough({});
  EXPECT_NE(icon_of(ICON_BIG), 0);
  EXPECT_NE(icon_of(ICON_SMALL), 0);
  EXPECT_NE(::SendMessageW(Control(IDC_VERSION_ICON), STM_GETICON, 0, 0), 0);

  // Once painted, an icon is shown at once.
  ::SendMessageW(Window(), WM_SETICON, ICON_BIG, 0);
  host_.SetIcon(kIcon128);
  EXPECT_NE(icon_of(ICON_BIG), 0);
}

// Before the first paint a hidden control's move may wait, but it reads as
// made at once, and the control is in its place before it can be seen.
TEST_F(Win32DialogHostTest, AHiddenControlIsInItsPlaceOnceShownOrOnceTheWindowHasPainted) {
  const auto on_screen = [&](int id) {
    RECT rect{};
    ::GetWindowRect(Control(id), &rect);
    ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
    return CRect{rect.left, rect.top, rect.right, rect.bottom};
  };
  const auto scaled = [&](const CRect& rect) {
    return CRect{scale_.ToScreen(rect.left), scale_.ToScreen(rect.top), scale_.ToScreen(rect.right),
                 scale_.ToScreen(rect.bottom)};
  };
  const CRect folder{28, 189, 108, 214};
  const CRect hover{180, 128, 260, 153};
  for (const int id : {IDC_FOLDER_BUTTON, IDC_HOVER_BUTTON}) host_.Show(id, SW_HIDE);
  host_.Move(IDC_FOLDER_BUTTON, folder, true);
  host_.Move(IDC_HOVER_BUTTON, hover, true);
  EXPECT_EQ(host_.ControlRect(IDC_FOLDER_BUTTON), scaled(folder));

  host_.Show(IDC_HOVER_BUTTON, SW_SHOW);
  EXPECT_EQ(on_screen(IDC_HOVER_BUTTON), scaled(hover));

  ::UpdateWindow(Window());
  RunThrough({});
  EXPECT_EQ(on_screen(IDC_FOLDER_BUTTON), scaled(folder));
}

TEST_F(Win32DialogHostTest, AnOuterSizeAskedForWhileHiddenIsTheSizeTheWindowIsCentredAndShownIn) {
  platform::win32::Win32DialogHost hidden{Dialog102(), events_, scale_};
  hidden.CreateControls();
  ASSERT_NE(hidden.window(), nullptr);
  hidden.SetOuterSize(350, 400);
  hidden.ShowCentred();
  RECT outer{};
  ::GetWindowRect(hidden.window(), &outer);
  EXPECT_EQ(outer.right - outer.left, scale_.ToScreen(350));
  EXPECT_EQ(outer.bottom - outer.top, scale_.ToScreen(400));
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoA(::MonitorFromWindow(hidden.window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  EXPECT_EQ(outer.left, area.left + (area.right - area.left - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, area.top + (area.bottom - area.top - (outer.bottom - outer.top)) / 2);

  // Shown, it takes a new size at once.
  hidden.SetOuterSize(300, 320);
  ::GetWindowRect(hidden.window(), &outer);
  EXPECT_EQ(outer.right - outer.left, scale_.ToScreen(300));
  EXPECT_EQ(outer.bottom - outer.top, scale_.ToScreen(320));
}

// An empty text leaves an edit as the system's own setting of it does,
// whatever the edit held: empty, with the same to undo.
TEST_F(Win32DialogHostTest, AnEmptyTextLeavesAnEditAsTheSystemsOwnSettingDoes) {
  struct Case {
    const char* name;
    void (*before)(HWND edit);
  };
  const Case cases[] = {
      {"NeverFilled", [](HWND) {}},
      {"Filled", [](HWND edit) { ::SetWindowTextW(edit, L"http://a/"); }},
      {"EmptiedByTheUser",
       [](HWND edit) {
         ::SetWindowTextW(edit, L"http://a/");
         ::SendMessageW(edit, EM_SETSEL, 0, -1);
         ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
       }},
  };
  // A new edit in place of a template's, so that two start alike.
  const auto new_edit = [&](int id) {
    ::DestroyWindow(Control(id));
    return ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 100, 20, Window(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND ours = new_edit(UrlEditId(1));
    HWND systems = new_edit(UrlEditId(2));
    c.before(ours);
    c.before(systems);
    host_.SetText(UrlEditId(1), "");
    ::SetWindowTextW(systems, L"");
    EXPECT_EQ(::GetWindowTextLengthW(ours), 0);
    EXPECT_EQ(::SendMessageW(ours, EM_CANUNDO, 0, 0), ::SendMessageW(systems, EM_CANUNDO, 0, 0));
    EXPECT_EQ(::SendMessageW(ours, EM_GETMODIFY, 0, 0),
              ::SendMessageW(systems, EM_GETMODIFY, 0, 0));
  }
}

}  // namespace
