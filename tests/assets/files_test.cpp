// The stored form of the pictures and the icon, read byte by byte.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <cstdint>
#include <gtest/gtest.h>

#include "assets.h"
#include "pictures.h"

namespace {

std::uint32_t U16(const QByteArray& b, int at) {
  return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8;
}
std::uint32_t U32(const QByteArray& b, int at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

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
    const auto read = [&f](const QByteArray& b) { return f.bytes == 2 ? U16(b, f.offset) : U32(b, f.offset); };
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

TEST(Icon, IcoHeaderDescribesOne16ColourImage) {
  const QByteArray ico = pictures::Bytes(assets::kIconIco);
  ASSERT_GE(ico.size(), 22 + 40 + 64 + 32 * 16 + 32 * 4);
  EXPECT_EQ(U16(ico, 0), 0u);
  EXPECT_EQ(U16(ico, 2), 1u) << "type: icon";
  EXPECT_EQ(U16(ico, 4), 1u) << "one image";
  EXPECT_EQ(std::uint8_t(ico[6]), 32) << "width";
  EXPECT_EQ(std::uint8_t(ico[7]), 32) << "height";
  EXPECT_EQ(std::uint8_t(ico[8]), 16) << "colours";
  EXPECT_EQ(U16(ico, 12), 4u) << "bits per pixel";
  const std::uint32_t bytes = U32(ico, 14), offset = U32(ico, 18);
  EXPECT_EQ(offset + bytes, std::uint32_t(ico.size()));
  EXPECT_EQ(U32(ico, offset + 4), 32u);
  EXPECT_EQ(U32(ico, offset + 8), 64u) << "colour rows and mask rows";
  EXPECT_EQ(U16(ico, offset + 14), 4u);
}

// Windows and Qt must see the same picture in both files.
TEST(Icon, IcoShowsTheSamePixelsAsThePng) {
  QImage png, ico;
  ASSERT_TRUE(png.loadFromData(pictures::Bytes(assets::kIcon), "PNG"));
  const QByteArray icoBytes = pictures::Bytes(assets::kIconIco);
  QBuffer buffer;
  buffer.setData(icoBytes);
  QImageReader reader(&buffer, "ICO");
  ico = reader.read();
  ASSERT_FALSE(ico.isNull()) << reader.errorString().toStdString();
  ASSERT_EQ(ico.size(), png.size());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(ico.pixel(x, y) | 0xff000000u, png.pixel(x, y) | 0xff000000u) << x << "," << y;
}

}  // namespace
