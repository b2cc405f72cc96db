/*
 * Holds compile-time tables that place the window's controls and divide them between two tab
 * pages. The placement table gives rectangles, while the two page lists hold only ids, so that one
 * page can be shown and the other hidden. Both pages use the same area inside the tab control, so
 * a control left out of its list would not be switched with its page. The tab control itself is
 * placed but belongs to neither list.
 */
#pragma once

#include <array>
#include <cstddef>

#include "res/resource_ids.h"

namespace orlenta {

// The rows below are initialised by position, so reordering these int members would still compile
// but misplace every control.
struct ControlPlacement {
  int id;
  int x;
  int y;
  int width;
  int height;
};

namespace ids = orlenta::res;

// Pixel positions applied once at initialisation, in this order. The link
// edits, their headings and the size edit keep their template positions.
inline constexpr auto kInitialLayout = std::to_array<ControlPlacement>({
    {ids::IDC_TAB, 6, 5, 333, 365},
    {ids::IDC_LINK_GROUP, 15, 30, 315, 333},
    {ids::IDC_COLOR_GROUP, 15, 27, 315, 68},
    {ids::IDC_VERSION_GROUP, 15, 281, 315, 84},
    {ids::IDC_PAGE_GROUP, 15, 98, 315, 180},
    {ids::IDC_SIZE_LABEL, 28, 165, 90, 15},
    {ids::IDC_VERSION_LINE, 80, 299, 150, 15},
    {ids::IDC_RIGHTS_NOTICE, 220, 299, 100, 15},
    {ids::IDC_CREDIT_LINE, 80, 313, 200, 15},
    {ids::IDC_SEPARATOR, 23, 323, 300, 8},
    {ids::IDC_HOME_PAGE_LABEL, 25, 328, 215, 19},
    {ids::IDC_MAIL_LABEL, 25, 345, 195, 19},
    {ids::IDC_STYLE_CHECK, 33, 112, 130, 24},
    {ids::IDC_NEWTAB_CHECK, 33, 137, 150, 22},
    {ids::IDC_FAVICON_CHECK, 190, 137, 130, 22},
    {ids::IDC_FOLDER_BUTTON, 28, 188, 80, 24},
    {ids::IDC_HOVER_BUTTON, 180, 112, 80, 24},
    {ids::IDC_BACKCOLOR_BUTTON, 28, 41, 80, 24},
    {ids::IDC_LINK_BUTTON, 180, 41, 80, 24},
    {ids::IDC_VISITED_BUTTON, 28, 67, 80, 24},
    {ids::IDC_ACTIVE_BUTTON, 180, 67, 80, 24},
    {ids::IDC_GENERATE, 20, 215, 305, 30},
    {ids::IDC_EXPORT_BUTTON, 180, 249, 140, 24},
    {ids::IDC_FONT_BUTTON, 160, 160, 160, 24},
    {ids::IDC_HOVER_CODE, 270, 114, 50, 20},
    {ids::IDC_BACKCOLOR_CODE, 113, 43, 60, 20},
    {ids::IDC_LINK_CODE, 265, 43, 60, 20},
    {ids::IDC_VISITED_CODE, 113, 69, 60, 20},
    {ids::IDC_ACTIVE_CODE, 265, 69, 60, 20},
    {ids::IDC_FOLDER_EDIT, 117, 190, 203, 20},
    {ids::IDC_VERSION_ICON, 32, 295, 32, 32},
});

// The link page: its group box, the two edits of each row and the two
// headings.
inline constexpr std::size_t kLinkPageControlCount = 3 + 2 * ids::kLinkRowCount;
// Fills the array exactly: one group box, two edits for each row and two headings, so two rows
// would give 3 + 2 * 2 = 7 ids. A write past the end fails the build when kLinkPage is evaluated,
// but too few writes would leave ids of zero.
constexpr std::array<int, kLinkPageControlCount> LinkPageControls() {
  std::array<int, kLinkPageControlCount> controls{};
  std::size_t next = 0;
  controls[next++] = ids::IDC_LINK_GROUP;
  // Slots count from 1, so the last row is kLinkRowCount itself.
  for (int slot = 1; slot <= ids::kLinkRowCount; ++slot) {
    controls[next++] = ids::UrlEditId(slot);
    controls[next++] = ids::NameEditId(slot);
  }
  controls[next++] = ids::IDC_URL_HEADING;
  controls[next++] = ids::IDC_NAME_HEADING;
  return controls;
}
inline constexpr auto kLinkPage = LinkPageControls();

// The size edit and its spinner appear here although kInitialLayout has no row for them: a control
// belongs to a page whether or not it is moved. The array's length follows from the list.
inline constexpr auto kDetailPage = std::to_array<int>({
    ids::IDC_COLOR_GROUP,      ids::IDC_VERSION_GROUP,   ids::IDC_PAGE_GROUP,
    ids::IDC_VERSION_ICON,     ids::IDC_SIZE_LABEL,      ids::IDC_SIZE_EDIT,
    ids::IDC_SIZE_SPIN,        ids::IDC_STYLE_CHECK,     ids::IDC_HOVER_BUTTON,
    ids::IDC_BACKCOLOR_BUTTON, ids::IDC_LINK_BUTTON,     ids::IDC_VISITED_BUTTON,
    ids::IDC_ACTIVE_BUTTON,    ids::IDC_VERSION_LINE,    ids::IDC_RIGHTS_NOTICE,
    ids::IDC_CREDIT_LINE,      ids::IDC_SEPARATOR,       ids::IDC_HOVER_CODE,
    ids::IDC_BACKCOLOR_CODE,   ids::IDC_LINK_CODE,       ids::IDC_VISITED_CODE,
    ids::IDC_ACTIVE_CODE,      ids::IDC_FOLDER_EDIT,     ids::IDC_GENERATE,
    ids::IDC_FOLDER_BUTTON,    ids::IDC_HOME_PAGE_LABEL, ids::IDC_MAIL_LABEL,
    ids::IDC_FONT_BUTTON,      ids::IDC_NEWTAB_CHECK,    ids::IDC_FAVICON_CHECK,
    ids::IDC_EXPORT_BUTTON,
});

}  // namespace orlenta
