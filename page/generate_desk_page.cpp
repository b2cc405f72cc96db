/*
 * Opens, writes and explicitly closes the page, so a late write error throws.
 */
#include "page/generate_desk_page.h"

#include "page/desk_page.h"

namespace orlenta {

void GenerateDeskPage(const PageInputs& inputs) {
  CStdioFile page = OpenDeskPage(inputs.record.save_folder);
  WriteDeskPage(page, inputs);
  page.Close();
}

}  // namespace orlenta
