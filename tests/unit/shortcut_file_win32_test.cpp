// An Internet shortcut dropped on Windows is named by a path with "\".
#include <gtest/gtest.h>

#include "links/shortcut_file.h"
#include "support/link_printer.h"

namespace {

TEST(ReadShortcutFileOnWindows, AnInternetShortcutIsTitledByItsNameAfterEitherSeparator) {
  for (const char* path : {"C:\\d\\天気.url", "C:/d/天気.url", "C:\\d/e\\天気.url", "天気.url"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(orlenta::ReadShortcutFile(path, "[InternetShortcut]\r\nURL=https://a.example/\r\n"),
              (orlenta::Link{"https://a.example/", "天気"}));
  }
}

}  // namespace
