// The program's resources as the system loads them: icon 128 and cursor 138
// drawn from the pictures every backend draws, the manifest and the version.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/win32/win32_pictures.h"
#include "build_config.h"
#include "res/pictures.h"

namespace {

// An empty argb stands for an icon that could not be loaded or read.
struct Loaded {
  std::vector<std::uint32_t> argb;  // top row first
  std::vector<bool> clear;
  POINT hotspot{};
};

std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, int size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  // Rows from the top down, the order in which ExpectPixelsOf counts them.
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
  HDC screen = ::GetDC(nullptr);
  ::GetDIBits(screen, bitmap, 0, size, pixels.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  return pixels;
}

// Serves cursors too, as a cursor handle answers GetIconInfo in the same way. That call makes two
// new bitmaps, which belong to the caller and are deleted here once copied.
Loaded Load(HICON icon, int size) {
  Loaded loaded;
  ICONINFO parts{};
  if (icon == nullptr || !::GetIconInfo(icon, &parts)) return loaded;
  loaded.argb = PixelsOf(parts.hbmColor, size);
  for (const std::uint32_t mask : PixelsOf(parts.hbmMask, size)) {
    loaded.clear.push_back((mask & 0xFFFFFF) != 0);
  }
  loaded.hotspot = {static_cast<LONG>(parts.xHotspot), static_cast<LONG>(parts.yHotspot)};
  ::DeleteObject(parts.hbmColor);
  ::DeleteObject(parts.hbmMask);
  return loaded;
}

// Works for any type whose PixelAt(x, y) gives a colour with its alpha in the top byte. The first
// wrong pixel ends the comparison, so a bad image of size 256 gives one failure and not up to
// 65536. It ends only this function: the caller's later checks still run.
template <class Picture>
void ExpectPixelsOf(const Picture& picture, const Loaded& loaded, int size) {
  ASSERT_EQ(loaded.argb.size(), static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * size + x);
      const std::uint32_t expected = picture.PixelAt(x, y);
      // A wholly clear pixel shows no colour, so only the mask counts. Any other, even one of
      // alpha 0x01, has to match in all four bytes.
      if ((expected >> 24) == 0) {
        ASSERT_TRUE(loaded.clear[at]) << x << "," << y;
      } else {
        ASSERT_EQ(loaded.argb[at], expected) << x << "," << y;
      }
    }
  }
}

class IconResourceTest : public testing::TestWithParam<int> {};

TEST_P(IconResourceTest, IsIcon128AtThatSize) {
  const int size = GetParam();
  const Loaded loaded = Load(platform::win32::LoadIconResource(orlenta::res::kIcon128, size), size);
  ExpectPixelsOf(platform::IconAt(orlenta::res::kIcon128, size), loaded, size);
}

// The sizes the caption, the task bar and the shell take, up to twice the
// usual resolution, and Explorer's largest view.
INSTANTIATE_TEST_SUITE_P(Sizes, IconResourceTest, testing::Values(16, 24, 32, 48, 64, 256),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Size" + std::to_string(info.param);
                         });

TEST(CursorResourceTest, IsCursor138WithItsHotSpot) {
  const platform::Picture& cursor = orlenta::res::kCursor138;
  // The width serves as the size both ways, so the cursor has to be square.
  const Loaded loaded = Load(platform::win32::LoadCursorResource(cursor), cursor.width);
  ExpectPixelsOf(cursor, loaded, cursor.width);
  EXPECT_EQ(loaded.hotspot.x, cursor.hotspot_x);
  EXPECT_EQ(loaded.hotspot.y, cursor.hotspot_y);
}

// Looks in the running program, the null module, so the test program itself has to be linked with
// the resources. The bytes belong to the module and are copied, with nothing to free. A resource
// not found gives an empty string.
std::string ResourceBytes(LPCSTR type, int id) {
  HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
  if (found == nullptr) return {};
  const void* data = ::LockResource(::LoadResource(nullptr, found));
  return std::string(static_cast<const char*>(data), ::SizeofResource(nullptr, found));
}

TEST(ManifestTest, AsksForCommonControls6AndDpiAwarenessAndLeavesTheCodePageToTheSystem) {
  const std::string manifest = ResourceBytes(RT_MANIFEST, 1);
  for (const char* part : {"Microsoft.Windows.Common-Controls", "version=\"6.0.0.0\"", "<dpiAware",
                           "level=\"asInvoker\""}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
  // An empty manifest would pass this check; the searches above are what fail when it is missing.
  EXPECT_EQ(manifest.find("<activeCodePage"), std::string::npos);
}

TEST(VersionResourceTest, NamesTheProgramItsVersionAndItsCopyright) {
  const std::string version = ResourceBytes(RT_VERSION, 1);
  ASSERT_FALSE(version.empty());
  const auto wide = [](const std::string& text) {
    std::string bytes;
    for (const char c : text) bytes += {c, '\0'};
    return bytes;
  };
  for (const char* part : {"ProductName", "Orlenta", "orlenta.exe", orlenta::build::kVersion,
                           "LegalCopyright", orlenta::build::kCopyright}) {
    EXPECT_NE(version.find(wide(part)), std::string::npos) << part;
  }
}

}  // namespace
