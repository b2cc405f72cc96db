#pragma once

#include <cstdint>

// Window-system values the program speaks in, whatever toolkit draws it.

using UINT = std::uint32_t;
using LRESULT = std::intptr_t;

struct CPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Left and top edges inside, right and bottom edges outside.
  bool PtInRect(CPoint point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  friend bool operator==(const CRect&, const CRect&) = default;
};

// Messages.
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
// The desktop session or the process is ending, certainly: nobody is left to
// answer a box.
inline constexpr UINT WM_ENDSESSION = 0x0016;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;

// Scroll codes.
inline constexpr UINT SB_THUMBPOSITION = 4;

// Notification codes.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);

// Virtual keys.
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_F1 = 0x70;

// Key state carried with WM_KEYDOWN in this layer.
enum KeyModifier : UINT {
  kShiftHeld = 1u << 0,
  kControlHeld = 1u << 1,
  kAltHeld = 1u << 2,
};

// The standard help command.
inline constexpr UINT ID_HELP = 0xE146;

// Dialog results and message-box answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message-box flags.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_ICONSTOP = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONMASK = 0x00F0;
inline constexpr UINT MB_DEFMASK = 0x0F00;

// Show commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// Check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// One message as the dialog sees it. `control_id` names the control it is for
// or from (0: the dialog itself).
struct DRAWITEMSTRUCT;

struct MSG {
  UINT message = 0;
  int control_id = 0;
  UINT code = 0;                        // WM_COMMAND / WM_NOTIFY: the notification code
  UINT key = 0;                         // WM_KEYDOWN: the virtual key
  UINT modifiers = 0;                   // WM_KEYDOWN: KeyModifier flags
  CPoint point;                         // mouse messages: client coordinates of the dialog
  int position = 0;                     // WM_VSCROLL: the up-down control's new position
  DRAWITEMSTRUCT* draw_item = nullptr;  // WM_DRAWITEM
};
