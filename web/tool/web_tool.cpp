// The native side of the browser edition's build and tests:
//   web_tool points                  every slider position's value texts
//                                    and curve points, by the native model
//   web_tool device RATIO POSITION   the chart view's canvas at RATIO as the
//                                    desktop composes it (POSITION 0: no
//                                    curve yet), raw RGBA after "W H\n"
//   web_tool png NAME FILE           a picture the program carries, as PNG
//   web_tool info-html               the information page's text as HTML
// Pictures come from the program's own resources, so the page shows the
// very bytes the desktop program shows.
#include "assets.h"
#include "bridge.h"
#include "chart_buffer.h"
#include "curve_model.h"
#include "device_picture.h"
#include "chart_description.h"
#include "info_text.h"
#include "plot_parabola.h"
#include "value_text.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The window's client area, from its corner to the chart's far corner.
constexpr int kChartLeft = 8;
constexpr int kChartTop = 8;
constexpr QRgb kWindowColor = qRgb(85, 85, 85);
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

int Device(double ratio, int position) {
  const QImage chart(QString::fromLatin1(assets::kChartPicture));
  if (chart.isNull()) return 1;
  // The window's surface at logical pixels: margin, Image1, PaintBox1.
  QImage surface(kChartLeft + chart.width(), kChartTop + chart.height(), QImage::Format_RGB32);
  surface.fill(kWindowColor);
  {
    QPainter painter(&surface);
    painter.drawImage(kChartLeft, kChartTop, chart);
    if (position != 0) {
      overlay::ChartBuffer buffer(QSize(overlay::kBufferWidth, overlay::kBufferHeight));
      buffer.CopyChart(chart);
      overlay::ComposeParabola(buffer, position, QStringLiteral(","));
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

int Png(const std::string& name, const char* file) {
  const char* path = name == "chart"  ? assets::kChartPicture
                     : name == "info" ? assets::kInfoPicture
                     : name == "icon" ? assets::kIcon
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

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

int InfoHtml() {
  const info_text::Page& page = info_text::InfoPage();
  std::cout << "<h1>" << Escaped(info_text::SpokenProse(page.heading)) << "</h1>\n<p>"
            << Escaped(info_text::SpokenProse(page.subtitle)) << "</p>\n";
  for (const info_text::Paragraph& paragraph : page.paragraphs)
    std::cout << "<p>" << Escaped(info_text::Spoken(paragraph)) << "</p>\n";
  return std::cout.good() ? 0 : 1;
}

// The chart in words, as the window's screen-reader text has it.
int ChartHtml() {
  std::cout << Escaped(chart_description::ChartDescription());
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  assets::InitResources();
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "points" && argc == 2) return Points();
  if (command == "info-html" && argc == 2) return InfoHtml();
  if (command == "chart-html" && argc == 2) return ChartHtml();
  if (command == "device" && argc == 4) {
    QGuiApplication app(argc, argv);
    return Device(std::atof(argv[2]), std::atoi(argv[3]));
  }
  if (command == "png" && argc == 4) {
    QGuiApplication app(argc, argv);
    return Png(argv[2], argv[3]);
  }
  std::cerr << "usage: web_tool points | device RATIO POSITION | png chart|info|icon FILE | "
               "info-html | chart-html\n";
  return 2;
}
