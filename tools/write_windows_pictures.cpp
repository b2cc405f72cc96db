// Writes icon 128 and cursor 138 as the system's own files, and the lines of
// the resource script that compile them in under their numbers:
// write_windows_pictures <folder>. The pictures are the ones every backend
// draws, so the two cannot drift apart.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "res/pictures.h"
#include "tools/bitmaps.h"
#include "tools/windows_picture_files.h"

namespace {

// Up to 64 pixels: captions and task bars up to twice the usual resolution,
// and the shell's large icons; then 256 for Explorer's largest views, which
// goes in as a PNG file. A 128-pixel one as a bitmap would double the program.
constexpr int kLargestBitmapIcon = 64;

bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "write_windows_pictures: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_windows_pictures <folder>\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const platform::Icon& icon = orlenta::res::kIcon128;
  const platform::Picture& cursor = orlenta::res::kCursor138;

  std::vector<tools::Bitmap> icon_images;
  for (const int size : icon.sizes) {
    if (size <= kLargestBitmapIcon || size == tools::kPngIconSize) {
      icon_images.push_back(tools::BitmapOf(platform::IconAt(icon, size)));
    }
  }
  const std::string icon_file = folder + "/icon_128.ico";
  const std::string cursor_file = folder + "/cursor_138.cur";
  const std::string script = "// Written by write_windows_pictures from the pictures in res/.\n" +
                             std::to_string(icon.resource_id) + " ICON \"" + icon_file + "\"\n" +
                             std::to_string(cursor.resource_id) + " CURSOR \"" + cursor_file +
                             "\"\n";
  const bool written = Write(icon_file, tools::IconFile(icon_images)) &&
                       Write(cursor_file, tools::CursorFile(tools::BitmapOf(cursor),
                                                            cursor.hotspot_x, cursor.hotspot_y)) &&
                       Write(folder + "/pictures.rc", script);
  return written ? 0 : 1;
}
