#include "page/generate_desk_page.h"

#include "page/desk_page.h"
#include "settings/settings_store.h"

namespace orlenta {

void GenerateDeskPage(SettingsRecord& record, bool style_sheet,
                      const platform::ProfileFile& profile) {
  CStdioFile page = OpenDeskPage(record.save_folder);
  WriteDeskPage(page, record, style_sheet, ReadFontFace(profile));
  page.Close();
}

}  // namespace orlenta
