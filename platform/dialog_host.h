#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/dialog_template.h"
#include "platform/window_types.h"

namespace platform {

// What a dialog window reports to its owner, the dialog object.
class DialogEvents {
 public:
  virtual ~DialogEvents() = default;
  // A key pressed in the dialog or one of its controls, before the toolkit
  // handles it; true when consumed.
  virtual bool OnKey(const Message& message) = 0;
  // Every other message, handled or given default processing.
  virtual LRESULT OnMessage(const Message& message) = 0;
};

// One real dialog window built from a template, its controls addressed by ID.
// The backend makes it.
class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // Builds the controls of the template; the window stays hidden.
  virtual void CreateControls() = 0;
  // Shows the window centred on the screen.
  virtual void ShowCentred() = 0;
  // Shows the window if needed and runs it until EndModal.
  virtual void RunModal() = 0;
  virtual void EndModal(int result) = 0;

  virtual void SetOuterSize(int width, int height) = 0;
  // The caption's and the task bar's icon.
  virtual void SetIcon(const Icon& icon) = 0;
  virtual CPoint CursorPosInClient() const = 0;

  virtual std::string GetText(int id) const = 0;
  virtual void SetText(int id, std::string_view text) = 0;
  virtual void Show(int id, int show_command) = 0;
  virtual void Move(int id, const CRect& client_pixels, bool repaint) = 0;
  virtual CRect ControlRect(int id) const = 0;  // client pixels of the dialog
  virtual int GetCheck(int id) const = 0;
  virtual void SetCheck(int id, int state) = 0;
  virtual void InsertTab(int id, int index, std::string_view text) = 0;
  virtual int GetCurSel(int id) const = 0;
  virtual void SetUpDownPos(int id, int position) = 0;
  virtual void SetUpDownRange(int id, int lower, int upper) = 0;
  // Whether the control is enabled and would show with the window: not hidden
  // by the program, though the window itself may not be shown yet.
  virtual bool CanTakeFocus(int id) const = 0;
  virtual void SetFocus(int id) = 0;
  virtual void SelectAllText(int id) = 0;
  virtual void Invalidate(int id) = 0;
  // The pointer's shape over the window: the cursor picture, or the arrow for
  // none.
  virtual void SetCursor(const Picture* cursor) = 0;
};

}  // namespace platform
