/*
 * Adapts dialog member functions of several signatures to one callable form, so that a table of
 * entries can route messages. OnMessage picks its overload from the handler's signature, while
 * OnCommand and OnNotify also bind a control and a code. Matches tells whether an entry applies to
 * a message, and the entry's handler then gives the LRESULT. The adapters downcast the dialog
 * without a check, so an entry may be used only with objects of the class it was built for.
 */
#pragma once

#include <functional>
#include <vector>

#include "framework/controls.h"
#include "types/window_types.h"

class CDialog;

namespace platform {

// What WM_CREATE hands over: nothing the program reads. Dialogs know it as
// CREATESTRUCT.
struct CreateStruct {};

// The header of a WM_NOTIFY message. Dialogs know it as NMHDR.
struct NotifyHeader {
  int idFrom = 0;
  UINT code = 0;
};

// One binding of a message (and, for commands and notifications, a control
// and a code) to a handler.
struct MessageMapEntry {
  UINT message = 0;
  int control_id = 0;
  UINT code = 0;
  std::function<LRESULT(CDialog&, const Message&)> handler;

  bool Matches(const Message& msg) const {
    if (msg.message != message) return false;
    // For other messages the id and code take no part, so the zeros that OnMessage stores filter
    // nothing.
    if (message != WM_COMMAND && message != WM_NOTIFY) return true;
    return msg.control_id == control_id && msg.code == code;
  }
};

using MessageMap = std::vector<MessageMapEntry>;

template <class Dialog>
MessageMapEntry OnMessage(UINT message, void (Dialog::*handler)()) {
  return {message, 0, 0, [handler](CDialog& dialog, const Message&) -> LRESULT {
            (static_cast<Dialog&>(dialog).*handler)();
            return 0;
          }};
}

template <class Dialog>
MessageMapEntry OnMessage(UINT message, int (Dialog::*handler)(CreateStruct*)) {
  return {message, 0, 0, [handler](CDialog& dialog, const Message&) -> LRESULT {
            // Lives only for this call; the handler's int becomes the result as it is.
            CreateStruct create;
            return (static_cast<Dialog&>(dialog).*handler)(&create);
          }};
}

template <class Dialog>
MessageMapEntry OnMessage(UINT message, void (Dialog::*handler)(UINT, CPoint)) {
  // The handler's first argument is always 0; only the point is taken from the message.
  return {message, 0, 0, [handler](CDialog& dialog, const Message& msg) -> LRESULT {
            (static_cast<Dialog&>(dialog).*handler)(0, msg.point);
            return 0;
          }};
}

template <class Dialog>
MessageMapEntry OnMessage(UINT message, void (Dialog::*handler)(int, DrawItem*)) {
  return {message, 0, 0, [handler](CDialog& dialog, const Message& msg) -> LRESULT {
            (static_cast<Dialog&>(dialog).*handler)(msg.control_id, msg.draw_item);
            // In Win32, a nonzero result says that a WM_DRAWITEM message was processed.
            return 1;
          }};
}

template <class Dialog>
MessageMapEntry OnMessage(UINT message, bool (Dialog::*handler)(CWnd*, UINT, UINT)) {
  return {message, 0, 0, [handler](CDialog& dialog, const Message& msg) -> LRESULT {
            // A local wrapper: the handler must not keep its pointer after returning.
            CWnd window = static_cast<Dialog&>(dialog).GetDlgItem(msg.control_id);
            return (static_cast<Dialog&>(dialog).*handler)(&window, 0, msg.message) ? 1 : 0;
          }};
}

template <class Dialog>
MessageMapEntry OnMessage(UINT message, void (Dialog::*handler)(UINT, UINT, CWnd*)) {
  return {message, 0, 0, [handler](CDialog& dialog, const Message& msg) -> LRESULT {
            CWnd scroll = static_cast<Dialog&>(dialog).GetDlgItem(msg.control_id);
            (static_cast<Dialog&>(dialog).*handler)(msg.code, static_cast<UINT>(msg.position),
                                                    &scroll);
            return 0;
          }};
}

template <class Dialog>
MessageMapEntry OnCommand(int control_id, UINT code, void (Dialog::*handler)()) {
  return {WM_COMMAND, control_id, code, [handler](CDialog& dialog, const Message&) -> LRESULT {
            (static_cast<Dialog&>(dialog).*handler)();
            return 0;
          }};
}

// The code comes before the control id here, the reverse of OnCommand; both are integers, so a
// swapped pair would still compile.
template <class Dialog>
MessageMapEntry OnNotify(UINT code, int control_id,
                         void (Dialog::*handler)(NotifyHeader*, LRESULT*)) {
  return {WM_NOTIFY, control_id, code, [handler](CDialog& dialog, const Message& msg) -> LRESULT {
            NotifyHeader header{msg.control_id, msg.code};
            // Stays 0 unless the handler writes through its second argument.
            LRESULT result = 0;
            (static_cast<Dialog&>(dialog).*handler)(&header, &result);
            return result;
          }};
}

}  // namespace platform
