// The promises of the backend seam (framework/backend.h, dialog_host.h), kept
// by each backend: the same tests run on the fake, on Qt and on Win32, each
// with its subject (backend_subject.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/backend_subject.h"
#include "os/program_text.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"
#include "support/case_name.h"

namespace backend_contract {
namespace {

namespace ids = orlenta::res;
using platform::DropData;
using platform::Message;

constexpr char kUriList[] = "text/uri-list";
constexpr char kText[] = "text/plain";

// What the dialog is told, with every drag over it taken.
class RecordingEvents : public platform::DialogEvents {
 public:
  struct Drag {
    int id;
    DropData data;
  };

  // Takes no key, so the Tab walks below are left to the backend.
  bool OnKey(const Message& /*message*/) override { return false; }
  LRESULT OnMessage(const Message& message) override {
    messages.push_back(message);
    return 0;
  }
  // The answer does not depend on the formats, so when a drag goes unrecorded it was the host that
  // held it back.
  bool OnDragOver(int id, const DropData& data) override {
    drags_over.push_back({id, data});
    return true;
  }
  void OnDrop(int id, const DropData& data) override { drops.push_back({id, data}); }

  // The log holds whatever the host reported, set-up included, so tests count the notices of one
  // code and not the whole log.
  std::vector<Message> Notices(UINT code) const {
    std::vector<Message> found;
    for (const Message& message : messages) {
      if (message.message == WM_NOTIFY && message.code == code) found.push_back(message);
    }
    return found;
  }

  std::vector<Message> messages;
  std::vector<Drag> drags_over;
  std::vector<Drag> drops;
};

// Holds one subject, one recorder and at most one host for each test. The constructor makes only
// the subject; a test calls Create, or Open for Create and Show together, before it uses host(),
// which has nothing to refer to until then.
class BackendContractTest : public testing::Test {
 protected:
  BackendContractTest() : subject_(MakeSubject()) {}
  // The host comes from the subject's backend and was given events_, so it has to go before both.
  // The order of the members below ensures the same, and a change to that order should keep host_
  // last.
  ~BackendContractTest() override { host_.reset(); }

  // Dialog 102 with its controls, hidden until shown.
  void Create() {
    host_ = subject_->backend().CreateDialogHost(orlenta::res::Dialog102(), events_);
    host_->CreateControls();
  }
  void Show() {
    host_->ShowCentred();
    subject_->Settle(*host_);
  }
  void Open() {
    Create();
    Show();
  }
  platform::DialogHost& host() { return *host_; }

  std::unique_ptr<BackendSubject> subject_;
  RecordingEvents events_;
  std::unique_ptr<platform::DialogHost> host_;
};

// A text in the ANSI code page and the control that holds it.
struct TextCase {
  const char* name;
  int id;
  std::string text;
};

// The Japanese texts are converted because the controls deal in code page bytes while the literals
// here are UTF-8. The cases cover edits, a button and a label, since a backend may keep the text
// of each in a different kind of control.
std::vector<TextCase> TextCases() {
  return {
      {"UrlWithQuery", ids::UrlEditId(1), "https://example.org/?a=1&b=\"2\""},
      {"JapaneseName", ids::NameEditId(1), platform::ProgramTextOf("日本語の名前")},
      {"Empty", ids::UrlEditId(2), ""},
      {"JapaneseButtonCaption", ids::IDC_FONT_BUTTON, platform::ProgramTextOf("ＭＳ 明朝")},
      {"LabelWithMarkup", ids::IDC_RIGHTS_NOTICE, "<b>&amp;</b> 100%"},
      // The text forms: how a name and a URL keep a character the code page
      // may lack, which the edit may show as that character.
      {"ReferenceInAName", ids::NameEditId(2), "1&#8364; " + platform::ProgramTextOf("です")},
      {"EscapeInAUrl", ids::UrlEditId(3), "https://e.example/%E2%82%AC?q=%41"},
  };
}

class TextBytesTest : public BackendContractTest, public testing::WithParamInterface<TextCase> {};

TEST_P(TextBytesTest, SetTextThenGetTextGivesTheSameBytes) {
  Open();

  host().SetText(GetParam().id, GetParam().text);

  // The comparison is byte for byte: an edit that shows "%41" as "A" must still give back "%41",
  // and a label must not drop or interpret the "<b>".
  EXPECT_EQ(host().GetText(GetParam().id), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextBytesTest, testing::ValuesIn(TextCases()),
                         window_test::CaseName());

TEST_F(BackendContractTest, ACreatedControlCanTakeFocusBeforeTheWindowShows) {
  Create();
  // The answer depends on the control's own state and not on whether the window is up.
  EXPECT_TRUE(host().CanTakeFocus(ids::UrlEditId(1)));
}

TEST_F(BackendContractTest, AControlMadeHiddenByItsTemplateCannotTakeFocusUntilShown) {
  Open();
  // Also shows that opening the window does not reveal what the template hides.
  EXPECT_FALSE(host().CanTakeFocus(ids::IDC_GENERATE));

  host().Show(ids::IDC_GENERATE, SW_SHOW);
  EXPECT_TRUE(host().CanTakeFocus(ids::IDC_GENERATE));
}

TEST_F(BackendContractTest, AControlDisabledByItsTemplateCannotTakeFocus) {
  Open();
  // Shown first so that being hidden cannot be the reason for the refusal; only the disabled state
  // is left to explain it.
  host().Show(ids::IDC_SEPARATOR, SW_SHOW);
  EXPECT_FALSE(host().CanTakeFocus(ids::IDC_SEPARATOR));
}

TEST_F(BackendContractTest, HidingAControlTakesItsFocusAwayAndShowingItGivesItBack) {
  Open();

  // The edit never holds the focus in this test; what changes is whether it could take it.
  host().Show(ids::UrlEditId(4), SW_HIDE);
  EXPECT_FALSE(host().CanTakeFocus(ids::UrlEditId(4)));

  host().Show(ids::UrlEditId(4), SW_SHOW);
  EXPECT_TRUE(host().CanTakeFocus(ids::UrlEditId(4)));
}

TEST_F(BackendContractTest, SetFocusGivesTheControlTheKeyboardFocus) {
  Open();

  host().SetFocus(ids::NameEditId(2));
  // A backend may finish moving the focus only after the call, so the test settles before it asks.
  subject_->Settle(host());

  EXPECT_EQ(subject_->FocusedControl(host()), ids::NameEditId(2));
}

TEST_F(BackendContractTest, FocusSetBeforeTheWindowShowsIsTheresOnceItShows) {
  Create();
  // Slot 3 and not slot 1, so that a window that merely focused its first edit on showing would
  // not pass.
  host().SetFocus(ids::UrlEditId(3));

  Show();

  EXPECT_EQ(subject_->FocusedControl(host()), ids::UrlEditId(3));
}

// Tab from a control: the next tab stop in tab order that can take the
// focus; the tab row comes after the last control.
struct TabCase {
  const char* name;
  int from;
  int hidden;  // 0: none
  int reached;
};

const TabCase kTabCases[] = {
    {"NextInTemplateOrder", ids::UrlEditId(1), 0, ids::NameEditId(1)},
    {"PastAHiddenControl", ids::UrlEditId(1), ids::NameEditId(1), ids::UrlEditId(2)},
    {"ToALink", ids::IDC_GENERATE, 0, ids::IDC_HOME_PAGE_LABEL},
    {"TabRowAfterTheLastControl", ids::IDC_MAIL_LABEL, 0, ids::IDC_TAB},
};

class TabOrderTest : public BackendContractTest, public testing::WithParamInterface<TabCase> {};

TEST_P(TabOrderTest, TabReachesTheNextTabStopThatCanTakeFocus) {
  Open();
  // The detail page's controls are made hidden; these two are shown.
  for (const int id : {GetParam().from, GetParam().reached}) host().Show(id, SW_SHOW);
  // In PastAHiddenControl this hides 1004, so Tab from 1003 has to pass over it and reach 1005.
  if (GetParam().hidden != 0) host().Show(GetParam().hidden, SW_HIDE);
  host().SetFocus(GetParam().from);
  // Without settling first, the Tab could start from a control other than the intended one.
  subject_->Settle(host());

  subject_->PressTab(host());

  EXPECT_EQ(subject_->FocusedControl(host()), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Walks, TabOrderTest, testing::ValuesIn(kTabCases),
                         window_test::CaseName());

// The window sets the position from the record, then the range, at each
// paint: a stored size outside the range must reach the buddy as it is.
struct UpDownCase {
  const char* name;
  int position;
  const char* buddy_text;
};

const UpDownCase kUpDownCases[] = {
    {"InsideTheRange", 5, "5"},
    {"AboveTheRange", 12, "12"},
    {"BelowTheRange", 0, "0"},
    {"Negative", -3, "-3"},
};

class UpDownTest : public BackendContractTest, public testing::WithParamInterface<UpDownCase> {};

TEST_P(UpDownTest, ThePositionIsWrittenIntoTheBuddyAsItIs) {
  Open();
  // With the range already in force, a position of 12 meets the limit of 7 at once. Setting the
  // same range again afterwards checks that this does not pull the position back inside either.
  host().SetUpDownRange(ids::IDC_SIZE_SPIN, 1, 7);

  host().SetUpDownPos(ids::IDC_SIZE_SPIN, GetParam().position);
  host().SetUpDownRange(ids::IDC_SIZE_SPIN, 1, 7);

  // The size edit is the spin control's buddy, so the outcome is read as its text: 12 must give
  // "12" and not "7".
  EXPECT_EQ(host().GetText(ids::IDC_SIZE_EDIT), GetParam().buddy_text);
}

INSTANTIATE_TEST_SUITE_P(Positions, UpDownTest, testing::ValuesIn(kUpDownCases),
                         window_test::CaseName());

TEST_F(BackendContractTest, InsertedTabsSelectTheFirstWithoutANoticeAndAClickSelectsAnother) {
  Open();

  host().InsertTab(ids::IDC_TAB, 0, "リンク先設定画面");
  host().InsertTab(ids::IDC_TAB, 1, "詳細設定画面");
  subject_->Settle(host());

  EXPECT_EQ(host().GetCurSel(ids::IDC_TAB), 0);
  // The first tab becomes selected just by being inserted, and a notice for that would look like a
  // choice by the user.
  EXPECT_TRUE(events_.Notices(TCN_SELCHANGE).empty());

  subject_->ClickTab(host(), ids::IDC_TAB, 1);

  EXPECT_EQ(host().GetCurSel(ids::IDC_TAB), 1);
  const std::vector<Message> notices = events_.Notices(TCN_SELCHANGE);
  // Stops the test on a wrong count, so that notices[0] is not read from an empty list.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].control_id, ids::IDC_TAB);
}

TEST_F(BackendContractTest, TheProgramSelectsATabWithoutANotice) {
  Open();
  host().InsertTab(ids::IDC_TAB, 0, "リンク先設定画面");
  host().InsertTab(ids::IDC_TAB, 1, "詳細設定画面");

  // Unlike a click, this must stay silent; a window that reacts to TCN_SELCHANGE would otherwise
  // answer its own change.
  host().SetCurSel(ids::IDC_TAB, 1);
  // Gives a late notice the time to arrive, without which the empty list below would prove little.
  subject_->Settle(host());

  EXPECT_EQ(host().GetTabCount(ids::IDC_TAB), 2);
  EXPECT_EQ(host().GetCurSel(ids::IDC_TAB), 1);
  EXPECT_TRUE(events_.Notices(TCN_SELCHANGE).empty());
}

// A drag's formats as (type, bytes), which compare and print.
std::vector<std::pair<std::string, std::string>> Formats(const DropData& data) {
  // Keeps the order of the formats, so two drags compare equal only when their order matches too.
  std::vector<std::pair<std::string, std::string>> formats;
  for (const platform::DropFormat& format : data)
    formats.emplace_back(format.mime_type, format.data);
  return formats;
}

TEST_F(BackendContractTest, ADropOfATakenFormatArrivesOnceTheDragSourceIsDone) {
  Open();
  host().AcceptDrops({kUriList});
  // Two formats are offered and one is accepted, so the host has to leave out the plain text
  // before it tells the dialog.
  const DropData offered = {{kUriList, "https://a.example/\r\n"}, {kText, "https://a.example/"}};
  const DropData taken = {{kUriList, "https://a.example/\r\n"}};

  subject_->DragAndDrop(host(), ids::UrlEditId(2), offered);

  // One drag may be reported several times as it moves, so the test asks for at least one report
  // and looks at the first.
  ASSERT_FALSE(events_.drags_over.empty());
  EXPECT_EQ(events_.drags_over[0].id, ids::UrlEditId(2));
  EXPECT_EQ(Formats(events_.drags_over[0].data), Formats(taken));
  EXPECT_TRUE(events_.drops.empty()) << "the drop arrived while the drag source waited";

  subject_->Settle(host());

  // Settling must deliver the drop exactly once, with the same control and formats as the drag.
  ASSERT_EQ(events_.drops.size(), 1u);
  EXPECT_EQ(events_.drops[0].id, ids::UrlEditId(2));
  EXPECT_EQ(Formats(events_.drops[0].data), Formats(taken));
}

TEST_F(BackendContractTest, ADragOfNoFormatTheDialogTakesIsLeftToTheEdit) {
  Open();
  host().AcceptDrops({kUriList});
  // The drag carries UTF-8 and the edit gives back code page bytes, so only the expected text is
  // converted.
  const std::string text = platform::ProgramTextOf("ただの文字");

  subject_->DragAndDrop(host(), ids::UrlEditId(5), {{kText, "ただの文字"}});
  subject_->Settle(host());

  // The dialog must not even hear of the drag, since the recorder would have taken it away from
  // the edit.
  EXPECT_TRUE(events_.drags_over.empty());
  EXPECT_TRUE(events_.drops.empty());
  if (subject_->EditsTakeDroppedText()) {
    EXPECT_EQ(host().GetText(ids::UrlEditId(5)), text);
  } else {
    // The system's edits on Windows take no drops (docs/architecture.md).
    EXPECT_EQ(host().GetText(ids::UrlEditId(5)), "");
  }
}

TEST_F(BackendContractTest, ABoxIsModalToItsOwnersWindow) {
  Open();

  const ModalSeen seen = subject_->ShowOwnedBox(host());

  EXPECT_EQ(seen.answer, IDOK);
  // Ownership and blocking are checked apart, because a box can belong to a window and still leave
  // it open to input.
  EXPECT_TRUE(seen.owned_by_the_window);
  EXPECT_TRUE(seen.owner_blocked);
}

}  // namespace
}  // namespace backend_contract
