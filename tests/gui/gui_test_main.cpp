// The window tests need a QApplication; listing them needs none, so that the
// test runner can discover them without a display.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <QApplication>

#include "backends/qt/font_substitutes.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The font database lists families in the locale's language ("IPA明朝" under
  // Japanese); the tests name them as it does in English.
  setenv("LC_ALL", "C.UTF-8", 1);
  QApplication application(argc, argv);
  platform::qt::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
