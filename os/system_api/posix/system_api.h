#pragma once

#include <cstdint>

// The window system's plain types and constants where the system has no
// headers of its own: the values are the Windows ones, so that a number seen
// in a message, a box's flags or a stored colour means the same everywhere.
// The Windows build takes <windows.h> instead (../win32/system_api.h); the
// build's include path picks one.

using UINT = std::uint32_t;
using LRESULT = std::intptr_t;

// A colour as the system pickers hand it over: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return COLORREF{red} | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}
constexpr std::uint8_t GetRValue(COLORREF color) { return color & 0xFF; }
constexpr std::uint8_t GetGValue(COLORREF color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(COLORREF color) { return (color >> 16) & 0xFF; }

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
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;  // Page Up
inline constexpr UINT VK_NEXT = 0x22;   // Page Down
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_F1 = 0x70;

// Owner-drawn item states.
inline constexpr UINT ODS_FOCUS = 0x0010;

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

// Font weights, character sets and families.
inline constexpr int FW_BOLD = 700;
inline constexpr int SHIFTJIS_CHARSET = 128;
inline constexpr int FF_MODERN = 0x30;

// Font picker flags.
inline constexpr UINT CF_SCREENFONTS = 0x0001;
inline constexpr UINT CF_LIMITSIZE = 0x2000;
