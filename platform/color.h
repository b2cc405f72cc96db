#pragma once

#include <cstdint>

// A colour as the system pickers hand it over: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return COLORREF{red} | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}
constexpr std::uint8_t GetRValue(COLORREF color) { return color & 0xFF; }
constexpr std::uint8_t GetGValue(COLORREF color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(COLORREF color) { return (color >> 16) & 0xFF; }
