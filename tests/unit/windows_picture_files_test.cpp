// The icon and cursor files the Windows build compiles in, byte for byte
// where the format fixes the bytes.
#include "tools/windows_picture_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using tools::Bitmap;

constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

std::uint32_t U16(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}
std::uint32_t U32(const std::string& bytes, std::size_t at) {
  return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

Bitmap Filled(int size, std::uint32_t argb) {
  return {size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), argb)};
}

// 33 pixels wide, so that a mask row takes two 32-bit words; red at the top
// left, blue at the bottom right, clear elsewhere.
Bitmap Marked() {
  Bitmap image{33, 2, std::vector<std::uint32_t>(66, kClear)};
  image.argb[0] = kRed;
  image.argb[65] = kBlue;
  return image;
}

constexpr std::size_t kHeaderSize = 40;

TEST(IconFileTest, ListsEachImageWithItsSizeAndWhereItsBitmapStarts) {
  const std::vector<Bitmap> images = {Filled(16, kRed), Filled(48, kBlue)};
  const std::string file = tools::IconFile(images);

  EXPECT_EQ(U16(file, 0), 0u);
  EXPECT_EQ(U16(file, 2), 1u);  // icon
  EXPECT_EQ(U16(file, 4), 2u);
  const std::size_t small_bytes = kHeaderSize + 16 * 16 * 4 + 4 * 16;
  const std::size_t large_bytes = kHeaderSize + 48 * 48 * 4 + 8 * 48;
  struct Entry {
    unsigned width;
    std::size_t bytes;
    std::size_t offset;
  };
  const Entry expected[] = {{16, small_bytes, 6 + 2 * 16},
                            {48, large_bytes, 6 + 2 * 16 + small_bytes}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::size_t entry = 6 + 16 * i;
    EXPECT_EQ(static_cast<unsigned char>(file[entry]), expected[i].width);
    EXPECT_EQ(static_cast<unsigned char>(file[entry + 1]), expected[i].width);
    EXPECT_EQ(U16(file, entry + 4), 1u);   // planes
    EXPECT_EQ(U16(file, entry + 6), 32u);  // bits per pixel
    EXPECT_EQ(U32(file, entry + 8), expected[i].bytes);
    EXPECT_EQ(U32(file, entry + 12), expected[i].offset);
    EXPECT_EQ(U32(file, expected[i].offset), kHeaderSize);
  }
  EXPECT_EQ(file.size(), 6 + 2 * 16 + small_bytes + large_bytes);
}

TEST(IconFileTest, HoldsA256PixelImageAsAPngFileListedAsSizeZero) {
  const std::vector<Bitmap> images = {Filled(16, kRed), Filled(256, kBlue)};
  const std::string file = tools::IconFile(images);

  const std::size_t entry = 6 + 16;
  EXPECT_EQ(file[entry], '\0');
  EXPECT_EQ(file[entry + 1], '\0');
  const std::size_t offset = U32(file, entry + 12);
  EXPECT_EQ(offset + U32(file, entry + 8), file.size());
  const std::string png = file.substr(offset);
  EXPECT_EQ(png.substr(0, 16), std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
  // Width and height, big-endian, then 8-bit RGBA.
  EXPECT_EQ(png.substr(16, 10), std::string("\0\0\x01\0\0\0\x01\0\x08\x06", 10));
  // One colour compresses to runs: far below the 256 KB of its pixels.
  EXPECT_LT(png.size(), 4096u);
}

TEST(IconFileTest, StoresPixelsBottomRowFirstWithTheClearOnesInTheMask) {
  const Bitmap image = Marked();
  const std::string file = tools::IconFile({&image, 1});
  const std::size_t header = 6 + 16;
  EXPECT_EQ(U32(file, header + 4), 33u);
  EXPECT_EQ(U32(file, header + 8), 4u);  // colour and mask, each two rows
  EXPECT_EQ(U16(file, header + 14), 32u);

  const std::size_t pixels = header + kHeaderSize;
  const std::size_t top_row = pixels + 33 * 4;
  EXPECT_EQ(U32(file, top_row), kRed);           // top left, stored second
  EXPECT_EQ(U32(file, pixels + 32 * 4), kBlue);  // bottom right, stored first
  EXPECT_EQ(U32(file, top_row + 4), kClear);

  const std::size_t mask = pixels + 2 * 33 * 4;
  // Bottom row: all clear but its last pixel, then the padding.
  EXPECT_EQ(file.substr(mask, 8), std::string("\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 8));
  // Top row: the first pixel is opaque.
  EXPECT_EQ(file.substr(mask + 8, 8), std::string("\x7F\xFF\xFF\xFF\x80\x00\x00\x00", 8));
  EXPECT_EQ(file.size(), mask + 16);
}

TEST(CursorFileTest, IsOneImageWithItsHotSpotInTheEntry) {
  const Bitmap image = Filled(32, kBlue);
  const std::string file = tools::CursorFile(image, 12, 4);
  EXPECT_EQ(U16(file, 2), 2u);  // cursor
  EXPECT_EQ(U16(file, 4), 1u);
  EXPECT_EQ(static_cast<unsigned char>(file[6]), 32u);
  EXPECT_EQ(U16(file, 10), 12u);
  EXPECT_EQ(U16(file, 12), 4u);
  EXPECT_EQ(U32(file, 18), 22u);
  EXPECT_EQ(file.substr(22), tools::IconFile({&image, 1}).substr(22));
}

}  // namespace
