#include <array>

#include "framework/message_box.h"
#include "links/dropped_data.h"
#include "links/dropped_file.h"
#include "os/program_text.h"
#include "res/resource_ids.h"
#include "settings/settings_record.h"
#include "window/link_drop.h"
#include "window/page_builder_dlg.h"

namespace ids = orlenta::res;

namespace {

constexpr int kLinkPage = 0;

// The slot whose URL or name edit `id` is; beside the slots for any other.
int SlotOfControl(int id) {
  for (int slot = 1; slot <= orlenta::kLinkSlotCount; ++slot) {
    if (id == ids::UrlEditId(slot) || id == ids::NameEditId(slot)) return slot;
  }
  return orlenta::kBesideTheSlots;
}

}  // namespace

bool CPageBuilderDlg::AcceptsDrop(int id, const platform::DropData& data) {
  return CTabCtrl(GetDlgItem(ids::IDC_TAB)).GetCurSel() == kLinkPage &&
         orlenta::TakesDrop(SlotOfControl(id), orlenta::ReadDroppedData(data));
}

// The drop changes the edits and the slots' icons only: their texts reach
// the settings file with the next save of the link group, as typed ones do,
// and the icons with the close. A file that cannot be
// read is reported by the dialog's message handling with the stop box. What
// the drop brings is UTF-8, what the edits hold the program's code page: only
// the texts it changed are converted, and the others keep their bytes.
void CPageBuilderDlg::OnDropData(int id, const platform::DropData& data) {
  std::array<orlenta::SlotTexts, orlenta::kLinkSlotCount> slots;
  for (int slot = 1; slot <= orlenta::kLinkSlotCount; ++slot) {
    slots[slot - 1] = {GetDlgItem(ids::UrlEditId(slot)).GetWindowText(),
                       GetDlgItem(ids::NameEditId(slot)).GetWindowText(),
                       m_slotIcons.icons()[slot - 1]};
  }
  const auto before = slots;
  const std::optional<orlenta::DropReport> report = orlenta::ApplyDrop(
      SlotOfControl(id), orlenta::ReadDroppedData(data), slots, orlenta::ReadDroppedFile);
  for (int slot = 1; slot <= orlenta::kLinkSlotCount; ++slot) {
    const orlenta::SlotTexts& texts = slots[slot - 1];
    if (texts.url != before[slot - 1].url || texts.icon != before[slot - 1].icon) {
      const std::string url = platform::ProgramUrlOf(texts.url);
      GetDlgItem(ids::UrlEditId(slot)).SetWindowText(url);
      m_slotIcons.Put(slot, url, texts.icon);
    }
    if (texts.name != before[slot - 1].name) {
      GetDlgItem(ids::NameEditId(slot)).SetWindowText(platform::ProgramHtmlOf(texts.name));
    }
  }
  if (report) {
    AfxMessageBox(report->text, report->is_warning ? MB_ICONEXCLAMATION : MB_ICONINFORMATION);
  }
}
