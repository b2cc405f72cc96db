/*
 * Gives the numbers by which code addresses the main dialog, its controls, the icon and the
 * cursor. The controls outside the link rows have a constant each, while the edits of the link
 * rows are computed from a slot number. Both kinds share one number range, so a new constant must
 * also stay clear of the computed ones.
 */
#pragma once

namespace orlenta::res {

// Resource numbers.
inline constexpr int IDD_PAGEBUILDER_DIALOG = 102;
inline constexpr int IDI_ORLENTA = 128;
inline constexpr int IDCUR_LINK_HAND = 138;

// Controls of the main dialog.
inline constexpr int IDC_TAB = 1000;
// The numbers 1003 to 1028, between this constant and the next, belong to UrlEditId and
// NameEditId: 13 slots with two edits each.
inline constexpr int IDC_LINK_GROUP = 1002;
inline constexpr int IDC_URL_HEADING = 1029;
inline constexpr int IDC_NAME_HEADING = 1030;
inline constexpr int IDC_COLOR_GROUP = 1031;
inline constexpr int IDC_VERSION_GROUP = 1032;
inline constexpr int IDC_VERSION_ICON = 1033;
inline constexpr int IDC_SIZE_LABEL = 1034;
inline constexpr int IDC_SIZE_EDIT = 1035;
inline constexpr int IDC_SIZE_SPIN = 1036;
inline constexpr int IDC_STYLE_CHECK = 1037;
inline constexpr int IDC_HOVER_BUTTON = 1038;
inline constexpr int IDC_BACKCOLOR_BUTTON = 1039;
inline constexpr int IDC_LINK_BUTTON = 1040;
inline constexpr int IDC_VISITED_BUTTON = 1041;
inline constexpr int IDC_ACTIVE_BUTTON = 1042;
inline constexpr int IDC_VERSION_LINE = 1043;
inline constexpr int IDC_RIGHTS_NOTICE = 1044;
inline constexpr int IDC_CREDIT_LINE = 1045;
inline constexpr int IDC_SEPARATOR = 1046;
inline constexpr int IDC_HOVER_CODE = 1047;
inline constexpr int IDC_BACKCOLOR_CODE = 1048;
inline constexpr int IDC_LINK_CODE = 1049;
inline constexpr int IDC_VISITED_CODE = 1050;
inline constexpr int IDC_ACTIVE_CODE = 1051;
inline constexpr int IDC_FOLDER_EDIT = 1054;
inline constexpr int IDC_GENERATE = 1055;
inline constexpr int IDC_FOLDER_BUTTON = 1065;
inline constexpr int IDC_HOME_PAGE_LABEL = 1066;
inline constexpr int IDC_MAIL_LABEL = 1067;
inline constexpr int IDC_FONT_BUTTON = 1068;
inline constexpr int IDC_PAGE_GROUP = 1069;
inline constexpr int IDC_NEWTAB_CHECK = 1070;
inline constexpr int IDC_FAVICON_CHECK = 1071;
inline constexpr int IDC_EXPORT_BUTTON = 1072;

// The rows of link edits, one per link slot.
inline constexpr int kLinkRowCount = 13;

// The edits of link slot n (1 to kLinkRowCount): 1003, 1005, ... for the URL and
// 1004, 1006, ... for the display name.
constexpr int UrlEditId(int slot) { return 1001 + 2 * slot; }
// Slot 1 gives 1004 and slot 13 gives 1028. A fourteenth slot would not fit: its URL edit would be
// 1029, which is IDC_URL_HEADING.
constexpr int NameEditId(int slot) { return 1002 + 2 * slot; }

}  // namespace orlenta::res
