// The system functions the program loads when first used.
#include "backends/win32/system_functions.h"

#include <shlobj.h>

#include <gtest/gtest.h>

namespace {

using platform::win32::SystemFunction;

// The Windows folder is asked for in two ways, through the pointer loaded by name and through
// GetWindowsDirectoryA, so equal paths show that the name led to the right function.
TEST(SystemFunctionTest, IsTheSystemsOwnFunctionOfThatName) {
  auto* const folder_path =
      SystemFunction<decltype(::SHGetFolderPathA)>("shell32.dll", "SHGetFolderPathA");
  char through_it[MAX_PATH] = {};
  ASSERT_EQ(folder_path(nullptr, CSIDL_WINDOWS, nullptr, SHGFP_TYPE_CURRENT, through_it), S_OK);
  char windows[MAX_PATH] = {};
  // GetWindowsDirectoryA returns 0 on failure.
  ASSERT_NE(::GetWindowsDirectoryA(windows, MAX_PATH), 0u);
  EXPECT_STREQ(through_it, windows);
}

}  // namespace
