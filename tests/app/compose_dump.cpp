// Test helper: writes the pictures the end-to-end test compares the screen
// against. `compose_dump <position> <file>` writes the composed chart with
// the curve of that slider position; `compose_dump info <file>` (or
// `info:<language>`, that language's information picture) and
// `compose_dump chart <file>` write the pictures as the window carries them;
// `compose_dump view:<position> <file>` the chart as the chart view shows it,
// the composition over its top-left part. `projector:` before a position or
// view:position gives the projector profile's curve instead, worked out from
// its pen's rule (overlay_test::ExpectedCurve), not by the composition.
// A device-pixel ratio after the file writes the picture as a screen at that
// ratio shows it at its place in the window, logical x,y (8,8 unless given,
// where the chart lies): the device pixels whose centres lie on it, counted
// from the window's corner, each showing the picture pixel under its centre.
// The device pixel of its top-left corner is then printed, "x y", since at a
// ratio like 1.1 the chart's corner at 8.8 is no device pixel's own.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "device_picture.h"
#include "fixtures.h"

namespace {

QImage OnDevicePixels(const QImage& picture, double ratio, QPoint at) {
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  const overlay::DeviceRect rect =
      overlay::DevicePixelsOf(at.x(), at.y(), source.width(), source.height(), ratio);
  QImage out(rect.right - rect.left, rect.bottom - rect.top, QImage::Format_RGB32);
  overlay::ToDevicePixels({reinterpret_cast<const std::uint32_t*>(source.constBits()),
                           source.width(), source.height(), source.bytesPerLine() / 4},
                          at.x(), at.y(), ratio, rect, reinterpret_cast<std::uint32_t*>(out.bits()),
                          out.bytesPerLine() / 4);
  std::printf("%d %d\n", rect.left, rect.top);
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr,
                 "usage: %s <[projector:]position|[projector:]view:position|info[:language]|chart> "
                 "<file.png> "
                 "[device-pixel ratio [x,y]]\n",
                 argv[0]);
    return 2;
  }
  assets::InitResources();
  QString what = QString::fromLocal8Bit(argv[1]);
  const bool projector = what.startsWith(QLatin1String("projector:"));
  if (projector) what = what.mid(10);
  QImage out;
  if (what == QLatin1String("info")) {
    out = QImage(QString::fromLatin1(assets::kInfoPicture));
  } else if (what.startsWith(QLatin1String("info:"))) {
    out = QImage(assets::InfoPicture(what.mid(5).toStdString()));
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
    if (projector) {
      out = chart.copy(0, 0, overlay::kBufferWidth, overlay::kBufferHeight)
                .convertToFormat(QImage::Format_RGB32);
      const auto profile = model::ColourProfile::kProjector;
      for (const auto& [x, y] : overlay_test::ExpectedCurve(
               position, out.size(), window_description::PaletteOf(profile).curve_width))
        out.setPixel(x, y, overlay::CurveColor(profile));
    }
    if (view) {
      QImage shown = chart.convertToFormat(QImage::Format_RGB32);
      QPainter(&shown).drawImage(QPoint(0, 0), out);
      out = shown;
    }
  }
  QPoint at(8, 8);
  if (argc == 5) {
    int x = 0, y = 0;
    char end = 0;
    if (std::sscanf(argv[4], "%d,%d%c", &x, &y, &end) != 2) {
      std::fprintf(stderr, "not a place x,y: %s\n", argv[4]);
      return 2;
    }
    at = QPoint(x, y);
  }
  if (argc >= 4) {
    // Qt's reading, always with a full stop: the application object has set
    // the C library to the user's locale by now.
    const double ratio = QByteArray(argv[3]).toDouble();
    if (!(ratio > 0)) {
      std::fprintf(stderr, "not a ratio: %s\n", argv[3]);
      return 2;
    }
    if (!out.isNull()) out = OnDevicePixels(out, ratio, at);
  }
  if (out.isNull() ||
      !out.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
