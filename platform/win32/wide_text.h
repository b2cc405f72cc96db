#pragma once

#include <string>
#include <string_view>

// The system's wide characters beside our strings in the ANSI code page and
// what comes from outside in UTF-8.
namespace platform::win32 {

std::wstring WideOfAnsi(std::string_view ansi);

std::string Utf8OfWide(std::wstring_view wide);

}  // namespace platform::win32
