// Writes the program's icon into an icon theme folder, one PNG for each size
// it is made in: <folder>/<size>x<size>/apps/<name>.png. The pictures are the
// window icon's own, so the two cannot drift apart.
#include <QDir>
#include <QString>
#include <cstdio>

#include "backends/qt/pictures_qt.h"
#include "res/pictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: export_icons <theme folder> <icon name>\n", stderr);
    return 2;
  }
  for (const int size : orlenta::res::kIcon128.sizes) {
    const QString folder =
        QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    const QString file = folder + '/' + QString::fromLocal8Bit(argv[2]) + ".png";
    if (!QDir().mkpath(folder) ||
        !platform::qt::IconImage(orlenta::res::kIcon128, size).save(file, "PNG")) {
      std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
