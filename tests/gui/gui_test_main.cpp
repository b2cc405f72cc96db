// The window tests need a QApplication; listing them needs none, so that the
// test runner can discover them without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/font_substitutes.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  platform::qt::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
