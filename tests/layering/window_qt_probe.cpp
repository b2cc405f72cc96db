// Window code reaching for the toolkit: the window library offers no Qt
// include path, so this must not build.
#include <QString>

#include "window/page_builder_dlg.h"

[[maybe_unused]] static CPageBuilderDlg* probe = nullptr;
