#include "tools/windows_picture_files.h"

#include "tools/png_file.h"

namespace tools {
namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Rows of the transparency mask are padded to 32 bits.
std::uint32_t MaskRowBytes(const Bitmap& image) {
  return static_cast<std::uint32_t>((image.width + 31) / 32 * 4);
}

// A device-independent bitmap as icons hold it: the header, the colour
// pixels and then the mask, both bottom row first, of twice the height.
std::string IconImage(const Bitmap& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  const std::uint32_t mask_row = MaskRowBytes(image);
  std::string out;
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, 2 * height);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // uncompressed
  Put32(out, width * height * 4 + mask_row * height);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and palette: none

  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t argb = image.argb[static_cast<std::size_t>(y * image.width + x)];
      // Little-endian 0xAARRGGBB is blue, green, red, alpha, as a DIB wants.
      Put32(out, (argb >> 24) == 0 ? 0 : argb);
    }
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row(mask_row, '\0');
    for (int x = 0; x < image.width; ++x) {
      if ((image.argb[static_cast<std::size_t>(y * image.width + x)] >> 24) == 0) {
        row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
      }
    }
    out += row;
  }
  return out;
}

// The directory's entry: width and height 0 stand for 256. An icon's entry
// holds planes and bits per pixel where a cursor's holds its hot spot.
void PutEntry(std::string& out, const Bitmap& image, std::uint32_t field1, std::uint32_t field2,
              std::uint32_t size, std::uint32_t offset) {
  out += static_cast<char>(image.width & 0xFF);
  out += static_cast<char>(image.height & 0xFF);
  out += '\0';  // no palette
  out += '\0';
  Put16(out, field1);
  Put16(out, field2);
  Put32(out, size);
  Put32(out, offset);
}

void PutDirectory(std::string& out, std::uint16_t type, std::size_t count) {
  Put16(out, 0);
  Put16(out, type);
  Put16(out, static_cast<std::uint32_t>(count));
}

}  // namespace

std::string IconFile(std::span<const Bitmap> images) {
  std::string directory;
  std::string data;
  PutDirectory(directory, kIconType, images.size());
  const auto data_start = static_cast<std::uint32_t>(kDirectorySize + kEntrySize * images.size());
  for (const Bitmap& image : images) {
    // At a small part of a bitmap's size.
    const std::string bits = image.width == kPngIconSize ? PngFile(image) : IconImage(image);
    PutEntry(directory, image, 1, 32, static_cast<std::uint32_t>(bits.size()),
             data_start + static_cast<std::uint32_t>(data.size()));
    data += bits;
  }
  return directory + data;
}

std::string CursorFile(const Bitmap& image, int hotspot_x, int hotspot_y) {
  const std::string bits = IconImage(image);
  std::string out;
  PutDirectory(out, kCursorType, 1);
  PutEntry(out, image, static_cast<std::uint32_t>(hotspot_x), static_cast<std::uint32_t>(hotspot_y),
           static_cast<std::uint32_t>(bits.size()), kDirectorySize + kEntrySize);
  return out + bits;
}

}  // namespace tools
