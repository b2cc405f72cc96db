/*
 * Runs a template dialog over a host window that the backend makes. Create obtains the host, sends
 * WM_CREATE, builds the controls, sends WM_INITDIALOG and shows the window; DoModal then runs it
 * until EndDialog. Keys enter through OnKey and other messages through OnMessage, which tries the
 * message map before default processing. Both go through Handle, which records the current message
 * for Default() and reports file errors. UpdateData moves values between fields and controls
 * through DoDataExchange, which a failing field ends by an exception.
 */
#include "framework/dialog.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/backend.h"
#include "framework/message_box.h"
#include "framework/win_app.h"
#include "os/file_exception.h"
#include "os/ui_text.h"

namespace {

// Thrown by CDataExchange::Fail; ends the exchange inside UpdateData.
struct ExchangeFailed {};

constexpr char kNotAnInteger[] = "整数を入力してください。";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The keys of a tabbed dialog on both systems: Ctrl+Tab and Ctrl+Page Down
// go to the next page, Ctrl+Shift+Tab and Ctrl+Page Up to the previous one.
// 0: no page key.
int PageStepOf(const platform::Message& message) {
  // The modifiers are compared as a whole, so an extra held key makes no match: Ctrl+Shift+Page
  // Down gives 0.
  if (message.modifiers == kControlHeld) {
    if (message.key == VK_TAB || message.key == VK_NEXT) return 1;
    if (message.key == VK_PRIOR) return -1;
  }
  if (message.modifiers == (kControlHeld | kShiftHeld) && message.key == VK_TAB) return -1;
  return 0;
}

}  // namespace

// Unwinds through DoDataExchange to the catch in UpdateData, so fields after the failing one are
// not exchanged. Call it only inside an UpdateData run.
void CDataExchange::Fail() { throw ExchangeFailed{}; }

std::optional<std::int32_t> ParseDialogInteger(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars accepts a leading minus but no plus, so "+12" has its plus dropped and gives 12.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12a" stops before the end, "2147483648" is out of
  // range, and a text of blanks is empty by now. Each gives nullopt.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

void DDX_Text(CDataExchange* exchange, int control_id, std::int32_t& value) {
  CWnd control = exchange->m_pDlgWnd->GetDlgItem(control_id);
  if (!exchange->m_bSaveAndValidate) {
    control.SetWindowText(std::to_string(value));
    return;
  }
  const std::optional<std::int32_t> parsed = ParseDialogInteger(control.GetWindowText());
  if (!parsed) {
    AfxMessageBox(platform::UiText(kNotAnInteger), MB_OK | MB_ICONEXCLAMATION);
    // Comes after the box has closed, so that the focus ends up on the faulty field. Fail then
    // throws, and value keeps its old number.
    control.SetFocus();
    CEdit(control).SelectAll();
    exchange->Fail();
  }
  value = *parsed;
}

void DDX_Text(CDataExchange* exchange, int control_id, std::string& value) {
  CWnd control = exchange->m_pDlgWnd->GetDlgItem(control_id);
  if (exchange->m_bSaveAndValidate) {
    value = control.GetWindowText();
  } else {
    control.SetWindowText(value);
  }
}

CDialog::CDialog(const platform::DialogTemplate& dialog_template, CDialog* /*parent*/)
    : template_(dialog_template) {}

CDialog::~CDialog() = default;

bool CDialog::Create() {
  // The host must be in place before the first message, since handlers reach the window and its
  // controls through it.
  host_ = AfxGetApp()->GetBackend().CreateDialogHost(template_, *this);
  ended_ = false;
  // No control exists yet at this point. Only a handler's -1 refuses creation; default processing
  // gives 0.
  if (SendMessage(MSG{.message = WM_CREATE}) == -1) {
    host_.reset();
    return false;
  }
  host_->CreateControls();
  // A nonzero answer leaves the focus to the dialog. A handler that has set the focus itself
  // answers 0 to keep it.
  if (SendMessage(MSG{.message = WM_INITDIALOG}) != 0) FocusFirstTabStop();
  host_->ShowCentred();
  return true;
}

// The first tab stop that can take the focus gets it; an edit gets it with
// its whole text selected, so that typing replaces the text.
void CDialog::FocusFirstTabStop() {
  for (const platform::ControlTemplate* control : platform::TabOrder(template_)) {
    if ((control->styles & platform::kTabStop) == 0 || !host_->CanTakeFocus(control->id)) continue;
    host_->SetFocus(control->id);
    if (control->kind == platform::ControlKind::kEdit) host_->SelectAllText(control->id);
    return;
  }
}

bool CDialog::SwitchPage(int step) {
  const auto& controls = template_.controls;
  const auto tab =
      std::ranges::find(controls, platform::ControlKind::kTab, &platform::ControlTemplate::kind);
  if (tab == controls.end() || !host_->CanTakeFocus(tab->id)) return false;
  const int count = host_->GetTabCount(tab->id);
  if (count < 2) return false;
  // Adding count keeps the sum from going negative: with 3 pages, a step of -1 from page 0 gives
  // (0 - 1 + 3) % 3 = 2.
  host_->SetCurSel(tab->id, (host_->GetCurSel(tab->id) + step + count) % count);
  // A switch by keys is told as a click on the tab is, and the new page's
  // first control takes the focus: the old page's may now be hidden.
  SendMessage(MSG{.message = WM_NOTIFY, .control_id = tab->id, .code = TCN_SELCHANGE});
  FocusFirstTabStop();
  return true;
}

int CDialog::DoModal() {
  if (!Create()) return -1;
  // A handler may already have called EndDialog while Create was sending messages; the modal run
  // is then skipped and its result returned.
  if (!ended_) host_->RunModal();
  return result_;
}

void CDialog::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  host_->EndModal(result);
}

bool CDialog::UpdateData(bool save_and_validate) {
  CDataExchange exchange(*this, save_and_validate);
  try {
    DoDataExchange(&exchange);
  } catch (const ExchangeFailed&) {
    return false;
  }
  return true;
}

const platform::MessageMap& CDialog::GetMessageMap() const {
  static const platform::MessageMap empty;
  return empty;
}

void CDialog::DoDataExchange(CDataExchange* /*exchange*/) {}

bool CDialog::PreTranslateMessage(const MSG& /*message*/) { return false; }

bool CDialog::OnInitDialog() {
  // Pushes the bound values into the controls, which exist by now. An override that does not call
  // this base must push them itself.
  UpdateData(false);
  return true;
}

LRESULT CDialog::Default() {
  return current_message_ != nullptr ? DefaultFor(*current_message_) : 0;
}

LRESULT CDialog::DefaultFor(const MSG& message) {
  switch (message.message) {
    case WM_INITDIALOG:
      return OnInitDialog() ? 1 : 0;
    case WM_CLOSE:
      EndDialog(IDCANCEL);
      return 0;
    case WM_SETCURSOR:
      host_->SetCursor(nullptr);
      return 0;
    case WM_COMMAND:
      if (message.control_id == static_cast<int>(ID_HELP) && AfxGetApp() != nullptr) {
        AfxGetApp()->OnHelp();
      }
      return 0;
    default:
      return 0;
  }
}

bool CDialog::Dispatch(const MSG& message, LRESULT& result) {
  // The first matching entry wins, so the order of the map matters.
  for (const platform::MessageMapEntry& entry : GetMessageMap()) {
    if (entry.Matches(message)) {
      result = entry.handler(*this, message);
      return true;
    }
  }
  return false;
}

LRESULT CDialog::SendMessage(const MSG& message) {
  if (message.message == WM_KEYDOWN) return OnKey(message) ? 1 : 0;
  return OnMessage(message);
}

template <class Handling>
LRESULT CDialog::Handle(const MSG& message, LRESULT if_failed, Handling handling) {
  // Handling nests, as a handler may send another message. The outer message is put back
  // afterwards, so that a later Default() in the outer handler acts on its own message.
  const MSG* outer = current_message_;
  current_message_ = &message;
  LRESULT result = if_failed;
  try {
    result = handling();
  } catch (const CFileException& error) {
    // A file error that leaves a handler is reported; the window goes on.
    ReportFileException(error);
  }
  current_message_ = outer;
  return result;
}

bool CDialog::OnKey(const MSG& message) {
  // The 1 makes a key whose handling ended in a file error count as consumed, so the toolkit does
  // not act on it as well.
  return Handle(message, 1, [&]() -> LRESULT {
           if (PreTranslateMessage(message)) return 1;
           // A page key with no tab control to switch gives 0 and is left to the toolkit.
           if (const int step = PageStepOf(message); step != 0) return SwitchPage(step) ? 1 : 0;
           if (message.key != VK_F1 || message.modifiers != 0) return 0;
           SendMessage(MSG{.message = WM_COMMAND, .control_id = static_cast<int>(ID_HELP)});
           return 1;
         }) != 0;
}

bool CDialog::OnDragOver(int id, const platform::DropData& data) { return AcceptsDrop(id, data); }

void CDialog::OnDrop(int id, const platform::DropData& data) {
  // A drop is no message; nothing is being handled for Default().
  const MSG none;
  Handle(none, 0, [&] {
    OnDropData(id, data);
    return 0;
  });
}

bool CDialog::AcceptsDrop(int /*id*/, const platform::DropData& /*data*/) { return false; }

void CDialog::OnDropData(int /*id*/, const platform::DropData& /*data*/) {}

LRESULT CDialog::OnMessage(const MSG& message) {
  return Handle(message, 0, [&] {
    LRESULT result = 0;
    // A matched handler replaces default processing, which then runs only if the handler calls
    // Default().
    if (!Dispatch(message, result)) result = DefaultFor(message);
    return result;
  });
}
