#include "page/color_code.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace {

struct ColorCase {
  COLORREF color;
  const char* code;
};

constexpr ColorCase kColors[] = {
    {RGB(255, 0, 0), "FF0000"},
    {RGB(0, 255, 0), "00FF00"},
    {RGB(0, 0, 255), "0000FF"},
    {RGB(0, 255, 255), "00FFFF"},
    {RGB(255, 255, 255), "FFFFFF"},
    {RGB(0, 0, 0), "000000"},
    {RGB(18, 52, 86), "123456"},
    {RGB(10, 128, 240), "0A80F0"},
    {RGB(1, 2, 3), "010203"},
    // The picker never sets the top byte; if it were set it would not show.
    {0x010000FF, "FF0000"},
    {0xFF000000, "000000"},
};

TEST(ColorToCode, WritesRedGreenBlueAsUpperCaseHexPairs) {
  for (const ColorCase& row : kColors) {
    EXPECT_EQ(orlenta::ColorToCode(row.color), row.code) << std::hex << row.color;
  }
}

TEST(ColorToCode, AgreesWithPrintfAcrossTheValueRange) {
  // A prime stride touches every nibble position with varied digits.
  for (unsigned long long value = 0; value <= 0xFFFFFFFFull; value += 7919 * 131) {
    COLORREF color = static_cast<COLORREF>(value);
    char expected[7];
    std::snprintf(expected, sizeof expected, "%02X%02X%02X", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    ASSERT_EQ(orlenta::ColorToCode(color), expected) << std::hex << color;
  }
}

}  // namespace
