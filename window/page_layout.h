#pragma once

#include <array>
#include <cstddef>

#include "res/resource_ids.h"

namespace orlenta {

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
    {ids::IDC_COLOR_GROUP, 15, 30, 315, 80},
    {ids::IDC_VERSION_GROUP, 15, 263, 315, 100},
    {ids::IDC_PAGE_GROUP, 15, 115, 315, 142},
    {ids::IDC_SIZE_LABEL, 28, 165, 90, 15},
    {ids::IDC_VERSION_LINE, 80, 282, 150, 15},
    {ids::IDC_RIGHTS_NOTICE, 220, 282, 100, 15},
    {ids::IDC_CREDIT_LINE, 80, 297, 200, 15},
    {ids::IDC_SEPARATOR, 23, 310, 300, 10},
    {ids::IDC_HOME_PAGE_LABEL, 25, 320, 215, 20},
    {ids::IDC_MAIL_LABEL, 25, 338, 195, 20},
    {ids::IDC_STYLE_CHECK, 33, 130, 130, 25},
    {ids::IDC_FOLDER_BUTTON, 28, 189, 80, 25},
    {ids::IDC_HOVER_BUTTON, 180, 128, 80, 25},
    {ids::IDC_BACKCOLOR_BUTTON, 28, 48, 80, 25},
    {ids::IDC_LINK_BUTTON, 180, 48, 80, 25},
    {ids::IDC_VISITED_BUTTON, 28, 78, 80, 25},
    {ids::IDC_ACTIVE_BUTTON, 180, 78, 80, 25},
    {ids::IDC_GENERATE, 20, 218, 305, 33},
    {ids::IDC_FONT_BUTTON, 160, 159, 160, 25},
    {ids::IDC_HOVER_CODE, 270, 130, 50, 20},
    {ids::IDC_BACKCOLOR_CODE, 113, 51, 60, 20},
    {ids::IDC_LINK_CODE, 265, 51, 60, 20},
    {ids::IDC_VISITED_CODE, 113, 81, 60, 20},
    {ids::IDC_ACTIVE_CODE, 265, 81, 60, 20},
    {ids::IDC_FOLDER_EDIT, 117, 191, 203, 20},
    {ids::IDC_VERSION_ICON, 32, 278, 32, 32},
});

// The link page: its group box, the two edits of each row and the two
// headings.
inline constexpr std::size_t kLinkPageControlCount = 3 + 2 * ids::kLinkRowCount;
constexpr std::array<int, kLinkPageControlCount> LinkPageControls() {
  std::array<int, kLinkPageControlCount> controls{};
  std::size_t next = 0;
  controls[next++] = ids::IDC_LINK_GROUP;
  for (int slot = 1; slot <= ids::kLinkRowCount; ++slot) {
    controls[next++] = ids::UrlEditId(slot);
    controls[next++] = ids::NameEditId(slot);
  }
  controls[next++] = ids::IDC_URL_HEADING;
  controls[next++] = ids::IDC_NAME_HEADING;
  return controls;
}
inline constexpr auto kLinkPage = LinkPageControls();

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
    ids::IDC_FONT_BUTTON,
});

}  // namespace orlenta
