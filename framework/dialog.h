#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/controls.h"
#include "framework/dialog_host.h"
#include "framework/gdi.h"
#include "framework/message_map.h"
#include "types/dialog_template.h"

class CDialog;

// One run of data exchange: which way it goes, and the dialog it is for.
class CDataExchange {
 public:
  CDataExchange(CDialog& dialog, bool save_and_validate)
      : m_pDlgWnd(&dialog), m_bSaveAndValidate(save_and_validate) {}

  // Stops the exchange after the failing control has been given the focus.
  [[noreturn]] void Fail();

  CDialog* m_pDlgWnd;
  bool m_bSaveAndValidate;
};

// Exchanges a decimal integer; a pull of anything else shows "整数を入力してください。",
// selects the control's text and stops the exchange.
void DDX_Text(CDataExchange* exchange, int control_id, std::int32_t& value);
void DDX_Text(CDataExchange* exchange, int control_id, std::string& value);

// The text a pull takes as an integer: blanks and tabs around an optionally
// signed decimal number that fits 32 bits.
std::optional<std::int32_t> ParseDialogInteger(std::string_view text);

// A dialog built from a template and run modally; its message map binds
// messages to handlers of the derived class.
class CDialog : private platform::DialogEvents {
 public:
  // The framework's shapes of what it hands to handlers, under the names the
  // dialogs derived from it know them by. Outside a dialog, and on Windows,
  // those names are the system's structures, laid out differently.
  using MSG = platform::Message;
  using LOGFONT = platform::FontDescription;
  using DRAWITEMSTRUCT = platform::DrawItem;
  using NMHDR = platform::NotifyHeader;
  using CREATESTRUCT = platform::CreateStruct;
  using LPCREATESTRUCT = CREATESTRUCT*;

  CDialog(const platform::DialogTemplate& dialog_template, CDialog* parent);
  ~CDialog() override;

  // Creates the window and runs it until EndDialog; returns its result, or
  // -1 when creation was refused.
  int DoModal();
  // The first half of DoModal: creates, initialises and shows the window
  // without entering its modal run. False when creation was refused.
  bool Create();
  void EndDialog(int result);
  bool IsRunning() const { return host_ != nullptr && !ended_; }

  // Pull (true) or push (false) the bound controls; false when a field failed.
  bool UpdateData(bool save_and_validate = true);

  CWnd GetDlgItem(int id) { return CWnd(*host_, id); }

  // Offers the dialog drags carrying any of these MIME types (AcceptsDrop).
  void AcceptDrops(std::vector<std::string> formats) { host_->AcceptDrops(std::move(formats)); }

  // The window's own icon, outer size in pixels and pointer.
  void SetIcon(const platform::Icon& icon) { host_->SetIcon(icon); }
  void SetOuterSize(int width, int height) { host_->SetOuterSize(width, height); }
  // The pointer's position in the window's client coordinates.
  CPoint CursorPosInClient() const { return host_->CursorPosInClient(); }
  // The pointer's shape over the window: the cursor picture, or the arrow for
  // none.
  void SetCursor(const platform::Picture* cursor) { host_->SetCursor(cursor); }

  // The window as the backend made it, for the framework and the backend:
  // dialogs speak through the calls above and the control handles.
  platform::DialogHost& Host() { return *host_; }

  // Delivers a message as the window system would: through the key filter for
  // WM_KEYDOWN, else the message map, else default processing.
  LRESULT SendMessage(const MSG& message);

 protected:
  virtual const platform::MessageMap& GetMessageMap() const;
  virtual void DoDataExchange(CDataExchange* exchange);
  // Sees every key for the dialog and its controls first; true consumes it.
  virtual bool PreTranslateMessage(const MSG& message);
  virtual bool OnInitDialog();
  // A drag over control `id`, or over the window when 0, carrying formats
  // given to AcceptDrops: whether the dialog takes it there. The base takes
  // none.
  virtual bool AcceptsDrop(int id, const platform::DropData& data);
  // The drop of a drag the dialog took; a file error leaving it is reported.
  virtual void OnDropData(int id, const platform::DropData& data);
  // Default processing of the message being handled.
  LRESULT Default();

 private:
  bool OnKey(const MSG& message) override;
  LRESULT OnMessage(const MSG& message) override;
  bool OnDragOver(int id, const platform::DropData& data) override;
  void OnDrop(int id, const platform::DropData& data) override;
  LRESULT DefaultFor(const MSG& message);
  // What the dialog manager does when initialisation leaves the focus to it.
  void FocusFirstTabStop();
  // Moves the tab control `step` pages on, wrapping; false without one to
  // switch.
  bool SwitchPage(int step);
  // Runs a handling of `message` as the message being handled; a file error
  // leaving it is reported and gives `if_failed`.
  template <class Handling>
  LRESULT Handle(const MSG& message, LRESULT if_failed, Handling handling);
  bool Dispatch(const MSG& message, LRESULT& result);

  const platform::DialogTemplate& template_;
  std::unique_ptr<platform::DialogHost> host_;
  const MSG* current_message_ = nullptr;
  bool ended_ = false;
  int result_ = IDCANCEL;
};
