// The information picture of every catalogue's language, as the program
// carries it: a picture of its own, its ink only in the layout's blocks (no
// line runs past its column), heading and subtitle spanning their blocks,
// the left column filled from margin to margin.
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "assets.h"
#include "catalogue.h"
#include "info_blocks.h"
#include "pictures.h"

namespace {

using pictures::Level;

using info_blocks::Block;
using info_blocks::kHeading;
using info_blocks::kInk;
using info_blocks::kLeft;
using info_blocks::kRight;
using info_blocks::kSubtitle;

QImage Picture(std::string_view language) {
  assets::InitResources();
  return QImage(assets::InfoPicture(language)).convertToFormat(QImage::Format_RGB32);
}

class InfoPictureTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    image_ = Picture(GetParam());
    ASSERT_FALSE(image_.isNull());
    ASSERT_EQ(image_.size(), QSize(1000, 625));
  }
  pictures::Bounds InkIn(const Block& b) const {
    return pictures::InkBounds(image_, b.left, b.top, b.right, b.bottom, kInk);
  }
  QImage image_;
};

TEST_P(InfoPictureTest, IsItsOwnPictureBesideTheGermanOne) {
  if (GetParam() == catalogue::kDefaultLanguage) {
    EXPECT_EQ(assets::InfoPicture(GetParam()), QString::fromLatin1(assets::kInfoPicture));
    return;
  }
  EXPECT_EQ(assets::InfoPicture(GetParam()),
            QStringLiteral(":/assets/info-%1.bmp").arg(QString::fromStdString(GetParam())));
  const QImage german = Picture(catalogue::kDefaultLanguage);
  // The heading alone differs wherever the words do.
  int differing = 0;
  for (int y = kHeading.top; y <= kHeading.bottom; ++y)
    for (int x = kHeading.left; x <= kHeading.right; ++x)
      differing += image_.pixel(x, y) != german.pixel(x, y);
  EXPECT_GT(differing, 500);
}

TEST_P(InfoPictureTest, InkOnlyInsideTheBlocksAndWhiteBelowTheText) {
  int outside = 0;
  for (int y = 0; y < 625; ++y)
    for (int x = 0; x < 1000; ++x) {
      if (Level(image_, x, y) >= kInk) continue;
      bool inside = false;
      for (const Block& b : {kHeading, kSubtitle, kLeft, kRight})
        inside = inside || (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom);
      if (!inside && ++outside <= 5) ADD_FAILURE() << "ink at " << x << "," << y;
    }
  EXPECT_EQ(outside, 0);
}

TEST_P(InfoPictureTest, HeadingSubtitleAndLeftColumnSpanTheirBlocks) {
  for (const Block& b : {kHeading, kSubtitle, kLeft}) {
    const pictures::Bounds ink = InkIn({b.name, b.left - 5, b.top - 5, b.right + 5, b.bottom + 5});
    EXPECT_EQ(ink.left, b.left) << b.name;
    EXPECT_EQ(ink.right, b.right) << b.name;
    EXPECT_EQ(ink.top, b.top) << b.name;
  }
  // The right column starts at its corner and runs to its right margin.
  const pictures::Bounds right = InkIn(kRight);
  EXPECT_EQ(right.left, kRight.left);
  EXPECT_EQ(right.right, kRight.right);
  EXPECT_EQ(right.top, kRight.top);
  EXPECT_GT(right.bottom, 400) << "the right column holds the rest of the text";
}

std::vector<std::string> AllLanguages() {
  std::vector<std::string> all;
  for (std::string_view language : catalogue::Languages()) all.emplace_back(language);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPictureTest, testing::ValuesIn(AllLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// English is the first further language: its picture must be there.
TEST(InfoPictureLanguages, EnglishIsAmongThem) {
  EXPECT_TRUE(catalogue::Has("en"));
  EXPECT_NE(assets::InfoPicture("en"), QString::fromLatin1(assets::kInfoPicture));
}

}  // namespace
