#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "types/dialog_template.h"
#include "types/drop_data.h"
#include "types/window_types.h"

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
  // A drag over control `id`, or over the window itself when 0, that offers
  // formats the dialog takes drops of, with their data: true when the dialog
  // takes it there.
  virtual bool OnDragOver(int id, const DropData& data) = 0;
  // The drop of a drag the dialog took, once the drag source is done.
  virtual void OnDrop(int id, const DropData& data) = 0;
};

// One real dialog window built from a template, its controls addressed by ID.
// The backend makes it.
class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // Builds the controls of the template; the window stays hidden.
  virtual void CreateControls() = 0;
  // Offers the dialog drags that carry any of these MIME types, over the
  // window and over its edits. Any other drag, and one the dialog does not
  // take, is the control's own: an edit takes dropped text.
  virtual void AcceptDrops(std::vector<std::string> formats) = 0;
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
  virtual int GetTabCount(int id) const = 0;
  virtual int GetCurSel(int id) const = 0;
  // Selects a tab as the program, not the user: without TCN_SELCHANGE.
  virtual void SetCurSel(int id, int index) = 0;
  virtual void SetUpDownPos(int id, int position) = 0;
  virtual void SetUpDownRange(int id, int lower, int upper) = 0;
  // Whether the control is enabled and would show with the window: not hidden
  // by the program, though the window itself may not be shown yet.
  virtual bool CanTakeFocus(int id) const = 0;
  virtual void SetFocus(int id) = 0;
  virtual void SelectAllText(int id) = 0;
  virtual void Invalidate(int id) = 0;
  // What a screen reader says for the control from now on, in place of the
  // template's name.
  virtual void SetAccessibleName(int id, std::string_view name) = 0;
  // The pointer's shape over the window: the cursor picture, or the arrow for
  // none.
  virtual void SetCursor(const Picture* cursor) = 0;
};

}  // namespace platform
