#include "icon_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace generator {
namespace {

// From this side on, icon images are stored as PNG, as Explorer expects.
constexpr int kPngIconSide = 256;

// Night sky, the blues of the wave rings, the warm whites of the stars.
constexpr std::array<QRgb, 16> kPalette{
    qRgb(8, 12, 40),     qRgb(16, 28, 72),    qRgb(24, 48, 108),   qRgb(32, 76, 144),
    qRgb(44, 108, 180),  qRgb(64, 144, 212),  qRgb(104, 184, 236), qRgb(164, 218, 250),
    qRgb(255, 255, 255), qRgb(255, 244, 200), qRgb(255, 220, 130), qRgb(250, 180, 70),
    qRgb(214, 124, 40),  qRgb(140, 70, 30),   qRgb(70, 40, 40),    qRgb(0, 0, 0),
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

// A bitmap header for an icon image: the height counts the colour rows and
// the mask rows together.
void PutIconHeader(QByteArray& out, int side, int bits, std::uint32_t imageBytes, int colours) {
  Put32(out, 40);
  Put32(out, std::uint32_t(side));
  Put32(out, std::uint32_t(2 * side));
  Put16(out, 1);
  Put16(out, std::uint16_t(bits));
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, std::uint32_t(colours));
  Put32(out, 0);
}

std::uint32_t MaskRowBytes(int side) { return std::uint32_t(side + 31) / 32 * 4; }

// The 16-colour picture: 4 bits per pixel with its colour table, and an
// all-opaque mask.
QByteArray Dib16(const QImage& icon) {
  const int side = icon.width();
  const std::uint32_t xorRow = std::uint32_t(side * 4 + 31) / 32 * 4;
  const std::uint32_t andRow = MaskRowBytes(side);
  QByteArray out;
  PutIconHeader(out, side, 4, xorRow * side + andRow * side, 16);
  const QList<QRgb> table = icon.colorTable();
  for (int i = 0; i < 16; ++i) {
    const QRgb c = i < table.size() ? table[i] : 0;
    out.append(char(qBlue(c)));
    out.append(char(qGreen(c)));
    out.append(char(qRed(c)));
    out.append('\0');
  }
  for (int y = side - 1; y >= 0; --y) {
    QByteArray row(int(xorRow), '\0');
    for (int x = 0; x < side; ++x) {
      const int index = icon.pixelIndex(x, y) & 0x0f;
      row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    out.append(row);
  }
  out.append(QByteArray(int(andRow * side), '\0'));  // every pixel opaque
  return out;
}

// A true-colour rendition: 32 bits per pixel, fully opaque, bottom row first.
QByteArray Dib32(const QImage& image) {
  const int side = image.width();
  const std::uint32_t andRow = MaskRowBytes(side);
  QByteArray out;
  PutIconHeader(out, side, 32, std::uint32_t(side * side * 4) + andRow * side, 0);
  for (int y = side - 1; y >= 0; --y) {
    for (int x = 0; x < side; ++x) {
      const QRgb c = image.pixel(x, y);
      out.append(char(qBlue(c)));
      out.append(char(qGreen(c)));
      out.append(char(qRed(c)));
      out.append(char(0xff));
    }
  }
  out.append(QByteArray(int(andRow * side), '\0'));
  return out;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // With its (opaque) alpha channel: Windows reads icon PNGs as 32-bit.
  image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  return bytes;
}

}  // namespace

QImage DrawIconRendition(int side) {
  // Drawn four times larger and averaged down, so the rings keep their
  // smooth edges; the design is laid out on a 32-unit square.
  constexpr int kScale = 4;
  const int big_side = side * kScale;
  QImage big(big_side, big_side, QImage::Format_ARGB32_Premultiplied);
  big.fill(QColor::fromRgb(kPalette[0]));
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(big_side) / kIconSize, double(big_side) / kIconSize);
    const QPointF centre(16, 16);
    // Wave rings, brighter towards the stars.
    const std::array<std::pair<double, QRgb>, 4> rings{
        {{14.5, kPalette[2]}, {11.5, kPalette[3]}, {8.5, kPalette[5]}, {5.8, kPalette[6]}}};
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
  return big.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

QImage DrawMaskableIcon(int side) {
  // The outer ring reaches 15.3 of the design's 32 units from its centre:
  // at 80 % that is 38 % of the side, inside the 40 % circle.
  const int inner_side = (side * 4 + 2) / 5;
  QImage out(side, side, QImage::Format_RGB32);
  out.fill(QColor::fromRgb(kPalette[0]));
  QPainter p(&out);
  const int offset = (side - inner_side) / 2;
  p.drawImage(offset, offset, DrawIconRendition(inner_side));
  p.end();
  return out;
}

QImage DrawIcon() {
  const QImage small = DrawIconRendition(kIconSize);
  QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
  icon.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) icon.setPixel(x, y, uint(Nearest(small.pixel(x, y))));
  }
  return icon;
}

QByteArray EncodeIco(const QImage& icon, const std::vector<QImage>& renditions) {
  struct Entry {
    int side;
    int colours;  // 0: more than 256
    int bits;
    QByteArray data;
  };
  std::vector<Entry> entries;
  const auto add = [&entries](const QImage& image) {
    const int side = image.width();
    if (image.format() == QImage::Format_Indexed8) {
      entries.push_back({side, 16, 4, Dib16(image)});
    } else if (side >= kPngIconSide) {
      entries.push_back({side, 0, 32, PngBytes(image)});
    } else {
      entries.push_back({side, 0, 32, Dib32(image)});
    }
  };
  // Smallest first, as Windows' own icons are ordered.
  std::vector<QImage> all(renditions);
  all.push_back(icon);
  std::stable_sort(all.begin(), all.end(),
                   [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
  for (const QImage& image : all) add(image);

  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // type: icon
  Put16(out, std::uint16_t(entries.size()));
  std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
  for (const Entry& e : entries) {
    out.append(char(e.side >= 256 ? 0 : e.side));  // 0 stands for 256
    out.append(char(e.side >= 256 ? 0 : e.side));
    out.append(char(e.colours));
    out.append(char(0));
    Put16(out, 1);  // planes
    Put16(out, std::uint16_t(e.bits));
    Put32(out, std::uint32_t(e.data.size()));
    Put32(out, offset);
    offset += std::uint32_t(e.data.size());
  }
  for (const Entry& e : entries) out.append(e.data);
  return out;
}

}  // namespace generator
