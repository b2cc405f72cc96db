#pragma once

// <windows.h> for tests that also call our profile functions: it defines their
// names as macros for its own functions, which would rename our calls.
#include <windows.h>

#undef GetProfileInt
#undef GetProfileString
#undef WriteProfileString
