// Test helper: writes the pictures the end-to-end test compares the screen
// against. `compose_dump <position> <file>` writes the composed chart with
// the curve of that slider position; `compose_dump info <file>` and
// `compose_dump chart <file>` write the pictures as the window carries them.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "fixtures.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <position|info|chart> <file.png>\n", argv[0]);
    return 2;
  }
  assets::InitResources();
  const QString what = QString::fromLocal8Bit(argv[1]);
  QImage out;
  if (what == QLatin1String("info")) {
    out = QImage(QString::fromLatin1(assets::kInfoPicture));
  } else if (what == QLatin1String("chart")) {
    out = QImage(QString::fromLatin1(assets::kChartPicture));
  } else {
    bool ok = false;
    const int position = what.toInt(&ok);
    if (!ok) {
      std::fprintf(stderr, "not a position: %s\n", argv[1]);
      return 2;
    }
    out = overlay_test::FreshComposition(QImage(QString::fromLatin1(assets::kChartPicture)),
                                         position);
  }
  if (out.isNull() || !out.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
