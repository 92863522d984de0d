// What the browser edition's tests compare the page and the module with,
// made natively by the desktop's own code:
//   web_reference points             every slider position's value texts
//                                    and curve points, by the native model
//   web_reference device RATIO POSITION [PROFILE]
//                                    the chart view's canvas at RATIO as the
//                                    desktop composes it (POSITION 0: no
//                                    curve yet) in the colour profile
//                                    PROFILE (standard when not given), raw
//                                    RGBA after "W H\n"
//   web_reference residuals RATIO POSITION [X Y]  the fit display's residual
//                                    view at RATIO, at device pixels, placed
//                                    at the window's place or at (X, Y)
//   web_reference png NAME FILE      a picture the program carries, as PNG
//                                    (the build's pictures for the page too)
//   web_reference page-native        the page's sizes, the placed controls'
//                                    rectangles and the palettes, for the
//                                    module's test
// and every command of page_generator, so that a test needs one tool.
// Pictures come from the program's own resources, so the page shows the
// very bytes the desktop program shows; the pictures need Qt, which the
// page generator does without.
#include "assets.h"
#include "bridge.h"
#include "chart_buffer.h"
#include "curve_model.h"
#include "device_picture.h"
#include "chart_points.h"
#include "fit_deviation.h"
#include "fit_display.h"
#include "markup.h"
#include "page_commands.h"
#include "page_controls.h"
#include "residual_picture.h"
#include "page_layout.h"
#include "window_description.h"
#include "plot_parabola.h"
#include "value_text.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <charconv>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using page::Json;

// The window's client area, from its corner to the chart's far corner.
constexpr int kChartLeft = 8;
constexpr int kChartTop = 8;
constexpr QRgb WindowColor(model::ColourProfile profile) {
  return 0xff000000u |
         window_description::Colour(window_description::ColourRole::kWindow, profile).Hex();
}
// A colour of the standard palette, as the desktop's pictures hold it.
constexpr QRgb StandardColour(window_description::ColourRole role) {
  return 0xff000000u | window_description::Colour(role).Hex();
}
constexpr QRgb kWindowColor = WindowColor(model::ColourProfile::kStandard);
// The module composes the same surface: margin, corner and colour.
static_assert(kChartLeft == web::kChartLeft && kChartTop == web::kChartTop,
              "the chart's corner differs from the module's");
static_assert(web::Rgba(qRed(kWindowColor), qGreen(kWindowColor), qBlue(kWindowColor)) ==
                  web::kWindowColor,
              "the window's colour differs from the module's");

int Points() {
  std::string line;
  for (int p = model::kMinPosition; p <= model::kMaxPosition; ++p) {
    const double pdot = model::Pdot(p);
    line =
        std::to_string(p) + ' ' + model::ValueText(pdot, ",") + ' ' + model::ValueText(pdot, ".");
    const std::vector<model::CurvePoint> points = model::CurvePoints(p);
    line += ' ' + std::to_string(points.size());
    for (const model::CurvePoint& c : points)
      line +=
          ' ' + std::to_string(c.x) + ',' + std::to_string(c.y) + ',' + std::to_string(c.sample);
    std::cout << line << '\n';
  }
  return std::cout.good() ? 0 : 1;
}

int Device(double ratio, int position, model::ColourProfile profile) {
  const QImage chart(QString::fromLatin1(assets::kChartPicture));
  if (chart.isNull()) return 1;
  // The window's surface at logical pixels: margin, Image1, PaintBox1.
  QImage surface(kChartLeft + chart.width(), kChartTop + chart.height(), QImage::Format_RGB32);
  surface.fill(WindowColor(profile));
  {
    QPainter painter(&surface);
    painter.drawImage(kChartLeft, kChartTop, chart);
    if (position != 0) {
      overlay::ChartBuffer buffer(QSize(overlay::kBufferWidth, overlay::kBufferHeight));
      buffer.CopyChart(chart);
      overlay::ComposeParabola(buffer, position, QStringLiteral(","), profile);
      painter.drawImage(kChartLeft, kChartTop, buffer.image());
    }
  }
  const overlay::PixelRows rows{reinterpret_cast<const std::uint32_t*>(surface.constBits()),
                                surface.width(), surface.height(), surface.bytesPerLine() / 4};
  const overlay::DeviceRect rect =
      overlay::DevicePixelsOf(0, 0, surface.width(), surface.height(), ratio);
  QImage device(rect.right, rect.bottom, QImage::Format_RGB32);
  overlay::ToDevicePixels(rows, 0, 0, ratio, rect, reinterpret_cast<std::uint32_t*>(device.bits()),
                          device.bytesPerLine() / 4);
  const QImage rgba = device.convertToFormat(QImage::Format_RGBA8888);
  std::printf("%d %d\n", rgba.width(), rgba.height());
  for (int y = 0; y < rgba.height(); ++y)
    std::fwrite(rgba.constScanLine(y), 4, std::size_t(rgba.width()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// The fit display's residual view at RATIO as the desktop draws it (a
// QImage of Image3's size), placed at logical (x, y) (the window's place by
// default), laid out at device pixels: "LEFT TOP W H RMS\n", then raw RGBA;
// LEFT and TOP are the view's first device pixels.
int Residuals(double ratio, int position, int x, int y) {
  const auto view = window_description::FindFit("Image3").rect;
  QImage picture(view.width, view.height, QImage::Format_RGB32);
  const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  const std::vector<double> residuals = model::Residuals(position, points);
  const overlay::ResidualColours colours{
      StandardColour(window_description::ColourRole::kChartGround), kWindowColor,
      StandardColour(window_description::ColourRole::kCurve)};
  overlay::DrawResiduals(
      residuals, {reinterpret_cast<std::uint32_t*>(picture.bits()), picture.bytesPerLine() / 4},
      picture.width(), picture.height(), colours);
  const overlay::PixelRows rows{reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                                picture.width(), picture.height(), picture.bytesPerLine() / 4};
  const overlay::DeviceRect rect = overlay::DevicePixelsOf(x, y, view.width, view.height, ratio);
  QImage device(rect.right - rect.left, rect.bottom - rect.top, QImage::Format_RGB32);
  overlay::ToDevicePixels(rows, x, y, ratio, rect, reinterpret_cast<std::uint32_t*>(device.bits()),
                          device.bytesPerLine() / 4);
  overlay::RedrawResidualsAtDevice(residuals, view.width, view.height, colours, x, y, ratio, rect,
                                   reinterpret_cast<std::uint32_t*>(device.bits()),
                                   device.bytesPerLine() / 4);
  const QImage rgba = device.convertToFormat(QImage::Format_RGBA8888);
  // The deviation with a full stop, as the tests read it, whatever the
  // locale the application object has set for the C library.
  char rms[40];
  const std::to_chars_result printed =
      std::to_chars(rms, rms + sizeof rms, model::Deviation(position, points).rms);
  std::printf("%d %d %d %d %.*s\n", rect.left, rect.top, rgba.width(), rgba.height(),
              int(printed.ptr - rms), rms);
  for (int row = 0; row < rgba.height(); ++row)
    std::fwrite(rgba.constScanLine(row), 4, std::size_t(rgba.width()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// A ratio given on the command line, read with a full stop: the application
// object has by then set the C library to the user's locale, where atof
// would stop at the point under a German one. Zero for what is no number.
double Ratio(const char* text) {
  double ratio = 0;
  const char* end = text + std::strlen(text);
  const std::from_chars_result read = std::from_chars(text, end, ratio);
  return read.ec == std::errc() && read.ptr == end ? ratio : 0;
}

// The chart without its printed prediction as what differs from the chart:
// the open chart's grey where the two differ, transparent elsewhere, in a
// palette of those greys. Laid over the chart, it gives the open chart; a
// few kilobytes, where a second whole picture would not fit the single
// file's budget.
int OpenChartPatch(const char* file) {
  const QImage chart =
      QImage(QString::fromLatin1(assets::kChartPicture)).convertToFormat(QImage::Format_Grayscale8);
  const QImage open = QImage(QString::fromLatin1(assets::kOpenChartPicture))
                          .convertToFormat(QImage::Format_Grayscale8);
  if (chart.isNull() || chart.size() != open.size()) return 1;
  QImage patch(chart.size(), QImage::Format_Indexed8);
  QList<QRgb> table = {qRgba(0, 0, 0, 0)};
  int index_of[256] = {};
  for (int y = 0; y < chart.height(); ++y) {
    const uchar* full = chart.constScanLine(y);
    const uchar* bare = open.constScanLine(y);
    uchar* out = patch.scanLine(y);
    for (int x = 0; x < chart.width(); ++x) {
      if (full[x] == bare[x]) {
        out[x] = 0;
        continue;
      }
      if (index_of[bare[x]] == 0) {
        index_of[bare[x]] = int(table.size());
        table.append(qRgb(bare[x], bare[x], bare[x]));
      }
      out[x] = uchar(index_of[bare[x]]);
    }
  }
  if (table.size() > 256) return 1;
  patch.setColorTable(table);
  return patch.save(file, "PNG", 0) ? 0 : 1;
}

int Png(const std::string& name, const char* file) {
  if (name == "chart-open-patch") return OpenChartPatch(file);
  const char* path = name == "chart"        ? assets::kChartPicture
                     : name == "chart-open" ? assets::kOpenChartPicture
                     : name == "info"       ? assets::kInfoPicture
                     : name == "icon"       ? assets::kIcon
                                            : nullptr;
  if (path == nullptr) return 2;
  const QImage picture(QString::fromLatin1(path));
  if (picture.isNull()) return 1;
  // Untagged grey or RGB, so browsers take the bytes as they are; the two
  // pages are grey only, which keeps the single file small. Quality 0 is
  // the strongest compression.
  const QImage::Format format =
      picture.allGray() ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
  return picture.convertToFormat(format).save(file, "PNG", 0) ? 0 : 1;
}

// What the module reports of the description, for its test: the sizes as
// above, each placed control's rectangle, and each palette's colours.
int PageNative() {
  std::cout << "{\"window\": ";
  page::PageWindowJson();
  std::cout << ", \"rects\": {";
  const char* separator = "";
  for (std::string_view name : page_layout::kPlaced) {
    const window_description::Rect r = page_layout::ControlOf(name).rect;
    std::cout << separator << Json(std::string(name)) << ": [" << r.left << ", " << r.top << ", "
              << r.width << ", " << r.height << "]";
    separator = ", ";
  }
  std::cout << "}, \"palettes\": {";
  separator = "";
  for (const window_description::Palette* palette : window_description::kPalettes) {
    std::cout << separator << Json(std::string(palette->name)) << ": {";
    separator = ", ";
    const char* between = "";
    for (const window_description::ColourEntry& entry : palette->colours) {
      std::cout << between << Json(std::string(entry.name)) << ": " << entry.colour.Hex();
      between = ", ";
    }
    std::cout << "}";
  }
  std::cout << "}}\n";
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  assets::InitResources();
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "points" && argc == 2) return Points();
  if (command == "page-native" && argc == 2) return PageNative();
  if (command == "device" && (argc == 4 || argc == 5)) {
    const std::string profile = argc == 5 ? argv[4] : "standard";
    if (profile != "standard" && profile != "projector") return 2;
    QGuiApplication app(argc, argv);
    return Device(Ratio(argv[2]), std::atoi(argv[3]),
                  profile == "projector" ? model::ColourProfile::kProjector
                                         : model::ColourProfile::kStandard);
  }
  if (command == "residuals" && (argc == 4 || argc == 6)) {
    QGuiApplication app(argc, argv);
    const auto view = window_description::FindFit("Image3").rect;
    return Residuals(Ratio(argv[2]), std::atoi(argv[3]), argc == 6 ? std::atoi(argv[4]) : view.left,
                     argc == 6 ? std::atoi(argv[5]) : view.top);
  }
  if (command == "png" && argc == 4) {
    QGuiApplication app(argc, argv);
    return Png(argv[2], argv[3]);
  }
  const int result = page::RunPageCommand(argc, argv);
  if (result >= 0) return result;
  std::cerr << "usage: web_reference points | device RATIO POSITION [standard|projector] | "
               "residuals RATIO POSITION [X Y] | png chart|chart-open|chart-open-patch|info|icon "
               "FILE | page-native | "
            << page::kPageUsage << "\n";
  return 2;
}
