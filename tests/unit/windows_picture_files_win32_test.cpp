// The system makes the icon and the cursor our files describe: their pixels,
// transparency and hot spot.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/windows_picture_files.h"

namespace {

using tools::Bitmap;

constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
// The 6-byte file header and one 16-byte entry, 22 bytes. It points at the picture only in a file
// of one image; with more images the entry's own offset has to be read.
constexpr std::size_t kFirstImage = 6 + 16;

// Top-left red, bottom-right blue, clear elsewhere.
Bitmap Marked(int size) {
  Bitmap image{size, size,
               std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), kClear)};
  image.argb.front() = kRed;
  image.argb.back() = kBlue;
  return image;
}

// What the system made: the colour pixels top row first, and which are clear.
struct Made {
  std::vector<std::uint32_t> argb;
  std::vector<bool> clear;
  POINT hotspot{};
  bool is_icon = false;
};

std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks for the rows from the top down. With a positive one, index 0 would be
  // the bottom left pixel and the checks on front() and back() would miss the marks.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  HDC screen = ::GetDC(nullptr);
  ::GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  return pixels;
}

// Takes the resource by value because the system call wants a pointer to non-const bytes. A
// failure is only noted here and gives an empty result, so a caller has to assert the size of argb
// before it reads a pixel.
Made Make(std::string resource, bool icon, int size) {
  HICON made = ::CreateIconFromResourceEx(reinterpret_cast<BYTE*>(resource.data()),
                                          static_cast<DWORD>(resource.size()), icon, 0x00030000,
                                          size, size, LR_DEFAULTCOLOR);
  EXPECT_NE(made, nullptr);
  Made result;
  ICONINFO parts{};
  if (made == nullptr || !::GetIconInfo(made, &parts)) return result;
  result.argb = PixelsOf(parts.hbmColor, size, size);
  // The mask as 32-bit pixels: white where the picture is clear.
  for (const std::uint32_t mask : PixelsOf(parts.hbmMask, size, size)) {
    // The one-bit mask comes back as black or white. The top byte of such a pixel carries no
    // colour, so it is left out of the test.
    result.clear.push_back((mask & 0xFFFFFF) != 0);
  }
  result.hotspot = {static_cast<LONG>(parts.xHotspot), static_cast<LONG>(parts.yHotspot)};
  result.is_icon = parts.fIcon;
  ::DeleteObject(parts.hbmColor);
  ::DeleteObject(parts.hbmMask);
  ::DestroyIcon(made);
  return result;
}

TEST(WindowsPictureFilesTest, TheSystemMakesTheIconOfEachImage) {
  const std::vector<Bitmap> images = {Marked(16), Marked(48), Marked(256)};
  const std::string file = tools::IconFile(images);
  for (std::size_t index = 0; index < images.size(); ++index) {
    const int size = images[index].width;
    SCOPED_TRACE(size);
    // Entries follow the header, 16 bytes each: the one of index 1 starts at 22, with its byte
    // count at 30 and its offset at 34.
    const std::size_t entry = 6 + 16 * index;
    const auto bytes = *reinterpret_cast<const DWORD*>(&file[entry + 8]);
    const auto offset = *reinterpret_cast<const DWORD*>(&file[entry + 12]);

    // The system wants the image alone, without the header and the entries of the file.
    const Made made = Make(file.substr(offset, bytes), true, size);
    ASSERT_EQ(made.argb.size(), static_cast<std::size_t>(size * size));
    EXPECT_TRUE(made.is_icon);
    EXPECT_EQ(made.argb.front(), kRed);
    EXPECT_EQ(made.argb.back(), kBlue);
    EXPECT_FALSE(made.clear.front());
    EXPECT_TRUE(made.clear[1]);
    EXPECT_FALSE(made.clear.back());
  }
}

TEST(WindowsPictureFilesTest, TheSystemMakesTheCursorWithItsHotSpot) {
  const std::string file = tools::CursorFile(Marked(32), 12, 4);
  // A cursor resource starts with its hot spot, which the resource compiler
  // takes from the file's entry.
  std::string resource;
  for (const WORD value : {WORD{12}, WORD{4}}) {
    // Each value goes in as its two raw bytes, giving 0C 00 04 00 ahead of the bitmap.
    resource.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  resource += file.substr(kFirstImage);

  const Made made = Make(resource, false, 32);
  ASSERT_EQ(made.argb.size(), 32u * 32u);
  EXPECT_FALSE(made.is_icon);
  EXPECT_EQ(made.hotspot.x, 12);
  EXPECT_EQ(made.hotspot.y, 4);
  EXPECT_EQ(made.argb.front(), kRed);
  EXPECT_TRUE(made.clear[1]);
}

}  // namespace
