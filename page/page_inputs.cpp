#include "page/page_inputs.h"

#include "settings/settings_store.h"

namespace orlenta {

PageOptions ReadPageOptions(const platform::ProfileFile& profile) {
  return {.style_sheet = ReadStyleSheetFlag(profile)};
}

PageInputs GatherPageInputs(SettingsRecord& record, const PageOptions& options,
                            const platform::ProfileFile& profile) {
  return {.record = record, .options = options, .font_face = ReadFontFace(profile)};
}

}  // namespace orlenta
