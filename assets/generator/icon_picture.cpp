#include "icon_picture.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cstdint>

namespace generator {
namespace {

// Night sky, the blues of the wave rings, the warm whites of the stars.
constexpr std::array<QRgb, 16> kPalette{
    qRgb(8, 12, 40),    qRgb(16, 28, 72),   qRgb(24, 48, 108),  qRgb(32, 76, 144),
    qRgb(44, 108, 180), qRgb(64, 144, 212), qRgb(104, 184, 236), qRgb(164, 218, 250),
    qRgb(255, 255, 255), qRgb(255, 244, 200), qRgb(255, 220, 130), qRgb(250, 180, 70),
    qRgb(214, 124, 40), qRgb(140, 70, 30),  qRgb(70, 40, 40),   qRgb(0, 0, 0),
};

int Nearest(QRgb c) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < int(kPalette.size()); ++i) {
    const long dr = qRed(c) - qRed(kPalette[i]);
    const long dg = qGreen(c) - qGreen(kPalette[i]);
    const long db = qBlue(c) - qBlue(kPalette[i]);
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

void Put16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xff));
  out.append(char(v >> 8));
}
void Put32(QByteArray& out, std::uint32_t v) {
  for (int s = 0; s < 32; s += 8) out.append(char((v >> s) & 0xff));
}

}  // namespace

QImage DrawIcon() {
  // Drawn four times larger and averaged down, so the rings keep their
  // smooth edges before the colours are reduced.
  constexpr int kScale = 4;
  constexpr int kSide = kIconSize * kScale;
  QImage big(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  big.fill(QColor::fromRgb(kPalette[0]));
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    const QPointF centre(16, 16);
    // Wave rings, brighter towards the stars.
    const std::array<std::pair<double, QRgb>, 4> rings{{
        {14.5, kPalette[2]}, {11.5, kPalette[3]}, {8.5, kPalette[5]}, {5.8, kPalette[6]}}};
    for (const auto& [radius, colour] : rings) {
      p.setPen(QPen(QColor::fromRgb(colour), 1.6));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(centre, radius, radius);
    }
    // The pair: a bright pulsar and its fainter companion, with a glow.
    const auto star = [&p](QPointF at, double radius, QRgb core, QRgb rim) {
      QRadialGradient glow(at, radius * 1.7);
      glow.setColorAt(0, QColor::fromRgb(core));
      glow.setColorAt(0.45, QColor::fromRgb(rim));
      glow.setColorAt(1, QColor(0, 0, 0, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(glow);
      p.drawEllipse(at, radius * 1.7, radius * 1.7);
    };
    star(QPointF(11.0, 18.4), 2.3, kPalette[8], kPalette[10]);
    star(QPointF(21.0, 13.6), 1.8, kPalette[9], kPalette[11]);
  }
  const QImage small = big.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);

  QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
  icon.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) icon.setPixel(x, y, uint(Nearest(small.pixel(x, y))));
  }
  return icon;
}

QByteArray EncodeIco(const QImage& icon) {
  const int w = icon.width(), h = icon.height();
  const std::uint32_t xorRow = (w * 4 + 31) / 32 * 4;
  const std::uint32_t andRow = (w + 31) / 32 * 4;
  const std::uint32_t imageBytes = 40 + 16 * 4 + xorRow * h + andRow * h;

  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // type: icon
  Put16(out, 1);  // one image
  out.append(char(w));
  out.append(char(h));
  out.append(char(16));  // colours
  out.append(char(0));
  Put16(out, 1);   // planes
  Put16(out, 4);   // bits per pixel
  Put32(out, imageBytes);
  Put32(out, 6 + 16);  // offset of the image

  Put32(out, 40);
  Put32(out, w);
  Put32(out, 2 * h);  // colour rows and mask rows together
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  Put32(out, xorRow * h + andRow * h);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);
  Put32(out, 0);
  const QList<QRgb> table = icon.colorTable();
  for (int i = 0; i < 16; ++i) {
    const QRgb c = i < table.size() ? table[i] : 0;
    out.append(char(qBlue(c)));
    out.append(char(qGreen(c)));
    out.append(char(qRed(c)));
    out.append('\0');
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(int(xorRow), '\0');
    for (int x = 0; x < w; ++x) {
      const int index = icon.pixelIndex(x, y) & 0x0f;
      row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    out.append(row);
  }
  out.append(QByteArray(int(andRow * h), '\0'));  // every pixel opaque
  return out;
}

}  // namespace generator
