// Writes the program's icon into an icon theme folder, one PNG for each size
// it is drawn in: <folder>/<size>x<size>/apps/<name>.png. The pictures are the
// window icon's own, so the two cannot drift apart.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "res/pictures.h"
#include "tools/bitmaps.h"
#include "tools/png_file.h"

namespace {

bool WritePng(const std::filesystem::path& file, const tools::Bitmap& image) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary);
  out << tools::PngFile(image);
  out.close();
  return !error && out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: export_icons <theme folder> <icon name>\n", stderr);
    return 2;
  }
  // Only the sizes the icon is drawn in: the theme's scalable icon serves the
  // others, which would be padded or enlarged pixels.
  const platform::Icon& icon = orlenta::res::kIcon128;
  for (const int size : {icon.size16.width, icon.size32.width}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file =
        std::filesystem::path(argv[1]) / square / "apps" / (std::string(argv[2]) + ".png");
    if (!WritePng(file, tools::BitmapOf(platform::IconAt(icon, size)))) {
      std::fprintf(stderr, "export_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
