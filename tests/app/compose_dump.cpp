// Test helper: writes the pictures the end-to-end test compares the screen
// against. `compose_dump <position> <file>` writes the composed chart with
// the curve of that slider position; `compose_dump info <file>` and
// `compose_dump chart <file>` write the pictures as the window carries them;
// `compose_dump view:<position> <file>` the chart as the chart view shows it,
// the composition over its top-left part.
// A device-pixel ratio after the file writes the picture as a screen at that
// ratio shows it, its corner on a whole device pixel: each device pixel the
// picture pixel under its centre.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "fixtures.h"

namespace {

// The device pixels whose centres lie on `size` picture pixels.
int DeviceSize(int size, double ratio) { return int(std::ceil(size * ratio - 0.5)); }

QImage OnDevicePixels(const QImage& picture, double ratio) {
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  QImage out(DeviceSize(source.width(), ratio), DeviceSize(source.height(), ratio),
             QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      out.setPixel(x, y, source.pixel(int(std::floor((x + 0.5) / ratio)),
                                      int(std::floor((y + 0.5) / ratio))));
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <position|view:position|info|chart> <file.png> [device-pixel ratio]\n",
                 argv[0]);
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
    const bool view = what.startsWith(QLatin1String("view:"));
    bool ok = false;
    const int position = what.mid(view ? 5 : 0).toInt(&ok);
    if (!ok) {
      std::fprintf(stderr, "not a position: %s\n", argv[1]);
      return 2;
    }
    const QImage chart(QString::fromLatin1(assets::kChartPicture));
    out = overlay_test::FreshComposition(chart, position);
    if (view) {
      QImage shown = chart.convertToFormat(QImage::Format_RGB32);
      QPainter(&shown).drawImage(QPoint(0, 0), out);
      out = shown;
    }
  }
  if (argc == 4) {
    const double ratio = std::atof(argv[3]);
    if (!(ratio > 0)) {
      std::fprintf(stderr, "not a ratio: %s\n", argv[3]);
      return 2;
    }
    out = OnDevicePixels(out, ratio);
  }
  if (out.isNull() || !out.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
