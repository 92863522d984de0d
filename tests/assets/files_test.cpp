// The stored form of the pictures and the icon, read byte by byte.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <gtest/gtest.h>

#include "assets.h"
#include "pictures.h"

namespace {

std::uint32_t U16(const QByteArray& b, int at) {
  return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8;
}
std::uint32_t U32(const QByteArray& b, int at) { return U16(b, at) | U16(b, at + 2) << 16; }

struct HeaderField {
  const char* name;
  int offset;
  int bytes;
  std::uint32_t chart;
  std::uint32_t info;
};

// Every field of the 14-byte file header and the 40-byte info header.
constexpr HeaderField kFields[] = {
    {"signature", 0, 2, 0x4D42, 0x4D42},  // "BM"
    {"file size", 2, 4, 1407582, 1875054},
    {"reserved 1", 6, 2, 0, 0},
    {"reserved 2", 8, 2, 0, 0},
    {"pixel data offset", 10, 4, 54, 54},
    {"info header size", 14, 4, 40, 40},
    {"width", 18, 4, 691, 1000},
    {"height", 22, 4, 678, 625},
    {"planes", 26, 2, 1, 1},
    {"bits per pixel", 28, 2, 24, 24},
    {"compression", 30, 4, 0, 0},
    {"pixel data size", 34, 4, 1407528, 1875000},
    {"horizontal resolution", 38, 4, 0, 0},
    {"vertical resolution", 42, 4, 0, 0},
    {"colours used", 46, 4, 0, 0},
    {"important colours", 50, 4, 0, 0},
};

TEST(PictureFiles, HeaderFieldsAreTheStoredFormat) {
  const QByteArray chart = pictures::Bytes(assets::kChartPicture);
  const QByteArray info = pictures::Bytes(assets::kInfoPicture);
  ASSERT_EQ(chart.size(), 1407582);
  ASSERT_EQ(info.size(), 1875054);
  for (const HeaderField& f : kFields) {
    const auto read = [&f](const QByteArray& b) {
      return f.bytes == 2 ? U16(b, f.offset) : U32(b, f.offset);
    };
    EXPECT_EQ(read(chart), f.chart) << "chart: " << f.name;
    EXPECT_EQ(read(info), f.info) << "info: " << f.name;
  }
}

TEST(PictureFiles, ChartRowsArePaddedWithThreeZeroBytes) {
  const QByteArray chart = pictures::Bytes(assets::kChartPicture);
  ASSERT_EQ(chart.size(), 54 + 678 * 2076);
  for (int row = 0; row < 678; ++row) {
    for (int pad = 2073; pad < 2076; ++pad) {
      ASSERT_EQ(chart[54 + row * 2076 + pad], '\0') << "stored row " << row;
    }
  }
}

// Bottom-up storage: the frame's top line (row 6) is the 672nd stored row,
// so it must appear near the end of the file, not near its start.
TEST(PictureFiles, ChartRowsAreStoredBottomUp) {
  const QByteArray chart = pictures::Bytes(assets::kChartPicture);
  const auto level = [&chart](int x, int storedRow) {
    const int at = 54 + storedRow * 2076 + x * 3;
    return std::array<int, 3>{std::uint8_t(chart[at]), std::uint8_t(chart[at + 1]),
                              std::uint8_t(chart[at + 2])};
  };
  const std::array<int, 3> frame{54, 54, 54}, white{255, 255, 255};
  EXPECT_EQ(level(300, 678 - 1 - 6), frame) << "top frame line";
  EXPECT_EQ(level(300, 6), white) << "row 6 from the bottom is margin";
  EXPECT_EQ(level(83, 678 - 1 - 300), frame) << "left frame line";
  EXPECT_EQ(level(300, 0), white) << "bottom margin";
}

TEST(PictureFiles, DecodedSizes) {
  EXPECT_EQ(pictures::Chart().size(), QSize(691, 678));
  EXPECT_EQ(pictures::Info().size(), QSize(1000, 625));
}

TEST(PictureFiles, BothPicturesAreGrey) {
  for (const QImage* image : {&pictures::Chart(), &pictures::Info()}) {
    int coloured = 0;
    for (int y = 0; y < image->height(); ++y)
      for (int x = 0; x < image->width(); ++x) {
        const QRgb c = image->pixel(x, y);
        if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) ++coloured;
      }
    EXPECT_EQ(coloured, 0) << image->width() << " x " << image->height();
  }
}

TEST(Icon, PngIs32By32InAtMost16Colours) {
  const QByteArray png = pictures::Bytes(assets::kIcon);
  QImage icon;
  ASSERT_TRUE(icon.loadFromData(png, "PNG"));
  EXPECT_EQ(icon.size(), QSize(32, 32));
  QSet<QRgb> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) colours.insert(icon.pixel(x, y));
  EXPECT_LE(colours.size(), 16);
  EXPECT_GE(colours.size(), 4) << "a drawing, not a flat square";
}

// What Explorer reads: the 16-colour picture and the true-colour
// renditions, smallest first, each where the directory says, the largest
// as PNG.
TEST(Icon, IcoDirectoryListsEveryImage) {
  struct Entry {
    int side;
    int colours;
    int bits;
    bool png;
  };
  constexpr Entry kEntries[] = {
      {16, 0, 32, false}, {32, 16, 4, false}, {48, 0, 32, false}, {256, 0, 32, true}};
  const QByteArray ico = pictures::Bytes(assets::kIconIco);
  ASSERT_GE(ico.size(), 6 + 16 * int(std::size(kEntries)));
  EXPECT_EQ(U16(ico, 0), 0u);
  EXPECT_EQ(U16(ico, 2), 1u) << "type: icon";
  ASSERT_EQ(U16(ico, 4), std::size(kEntries));
  std::uint32_t next = 6 + 16 * std::uint32_t(std::size(kEntries));
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& e = kEntries[i];
    SCOPED_TRACE(e.side);
    const int at = 6 + 16 * int(i);
    EXPECT_EQ(std::uint8_t(ico[at]), e.side % 256) << "width (0 for 256)";
    EXPECT_EQ(std::uint8_t(ico[at + 1]), e.side % 256) << "height";
    EXPECT_EQ(std::uint8_t(ico[at + 2]), e.colours);
    EXPECT_EQ(U16(ico, at + 6), std::uint32_t(e.bits)) << "bits per pixel";
    const std::uint32_t bytes = U32(ico, at + 8), offset = U32(ico, at + 12);
    EXPECT_EQ(offset, next) << "images follow each other";
    ASSERT_LE(offset + bytes, std::uint32_t(ico.size()));
    next = offset + bytes;
    const QByteArray data = ico.mid(int(offset), int(bytes));
    if (e.png) {
      EXPECT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n"));
      QImage image;
      ASSERT_TRUE(image.loadFromData(data, "PNG"));
      EXPECT_EQ(image.size(), QSize(e.side, e.side));
    } else {
      EXPECT_EQ(U32(data, 0), 40u) << "bitmap header";
      EXPECT_EQ(U32(data, 4), std::uint32_t(e.side));
      EXPECT_EQ(U32(data, 8), 2u * e.side) << "colour rows and mask rows";
      EXPECT_EQ(U16(data, 14), std::uint32_t(e.bits));
      const std::uint32_t colourRow = (std::uint32_t(e.side * e.bits) + 31) / 32 * 4;
      const std::uint32_t maskRow = (std::uint32_t(e.side) + 31) / 32 * 4;
      EXPECT_EQ(bytes, 40 + 4 * std::uint32_t(e.colours) + (colourRow + maskRow) * e.side);
    }
  }
  EXPECT_EQ(next, std::uint32_t(ico.size())) << "nothing after the last image";
}

// The images of the icon file, decoded, by side.
std::map<int, QImage> IcoImages() {
  QBuffer buffer;
  buffer.setData(pictures::Bytes(assets::kIconIco));
  QImageReader reader(&buffer, "ICO");
  std::map<int, QImage> images;
  for (int i = 0; i < reader.imageCount(); ++i) {
    if (!reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (!image.isNull()) images[image.width()] = image.convertToFormat(QImage::Format_RGB32);
  }
  return images;
}

// Windows and Qt must see the same 32 x 32 picture in both files.
TEST(Icon, IcoShowsTheSamePixelsAsThePng) {
  QImage png;
  ASSERT_TRUE(png.loadFromData(pictures::Bytes(assets::kIcon), "PNG"));
  const std::map<int, QImage> images = IcoImages();
  ASSERT_TRUE(images.count(32));
  const QImage& ico = images.at(32);
  ASSERT_EQ(ico.size(), png.size());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(ico.pixel(x, y) | 0xff000000u, png.pixel(x, y) | 0xff000000u) << x << "," << y;
}

// Mean difference per channel between two pictures, both brought to 16 x 16
// where the colour reduction of the 32 x 32 picture hardly shows.
double MeanDifference(const QImage& a, const QImage& b) {
  const auto small = [](const QImage& image) {
    return image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
  };
  const QImage sa = small(a), sb = small(b);
  double sum = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (16 * 16 * 3);
}

// The renditions show the same design as the 32 x 32 picture: they differ
// from it by little more than its 16 colours do, while a picture with the
// stars moved (the rendition mirrored) or without the design (the night sky
// alone) is far off.
TEST(Icon, RenditionsShowTheSameDesign) {
  QImage png;
  ASSERT_TRUE(png.loadFromData(pictures::Bytes(assets::kIcon), "PNG"));
  const QImage icon = png.convertToFormat(QImage::Format_RGB32);
  QImage sky(32, 32, QImage::Format_RGB32);
  sky.fill(icon.pixel(0, 0));
  const std::map<int, QImage> images = IcoImages();
  // Measured: about 3 for each rendition, 11 mirrored, 35 for the sky alone.
  constexpr double kSameDesign = 5;
  constexpr double kOtherDesign = 9;
  for (const int side : {16, 48, 256}) {
    SCOPED_TRACE(side);
    ASSERT_TRUE(images.count(side)) << "the icon file has no " << side << " px image";
    const QImage& rendition = images.at(side);
    EXPECT_LT(MeanDifference(rendition, icon), kSameDesign);
    EXPECT_GT(MeanDifference(rendition.mirrored(true, false), icon), kOtherDesign);
  }
  EXPECT_GT(MeanDifference(sky, icon), kOtherDesign);
}

}  // namespace
