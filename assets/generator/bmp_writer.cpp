#include "bmp_writer.h"

#include <cstdint>

namespace generator {
namespace {

void Put16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xff));
  out.append(char((v >> 8) & 0xff));
}

void Put32(QByteArray& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.append(char((v >> shift) & 0xff));
}

}  // namespace

QByteArray EncodeBmp24(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const std::uint32_t width = image.width();
  const std::uint32_t height = image.height();
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowBytes * height;
  constexpr std::uint32_t kHeaders = 14 + 40;

  QByteArray out;
  out.reserve(int(kHeaders + pixelBytes));
  out.append("BM", 2);
  Put32(out, kHeaders + pixelBytes);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, kHeaders);

  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);  // positive: the first stored row is the bottom one
  Put16(out, 1);       // planes
  Put16(out, 24);      // bits per pixel
  Put32(out, 0);       // no compression
  Put32(out, pixelBytes);
  Put32(out, 0);  // horizontal resolution: unspecified
  Put32(out, 0);  // vertical resolution
  Put32(out, 0);  // colours used
  Put32(out, 0);  // important colours

  for (int y = int(height) - 1; y >= 0; --y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      out.append(char(qBlue(line[x])));
      out.append(char(qGreen(line[x])));
      out.append(char(qRed(line[x])));
    }
    for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.append('\0');
  }
  return out;
}

}  // namespace generator
