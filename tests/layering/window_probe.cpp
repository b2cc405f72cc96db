// Window code as the window library builds it. With window_qt_probe.cpp beside
// it, shows that the one thing keeping that probe from building is its Qt
// header.
#include "window/page_builder_dlg.h"

[[maybe_unused]] static CPageBuilderDlg* probe = nullptr;
