// The information page: ink only in the layout's blocks, the columns' lines
// and paragraphs where the layout puts them, the bottom rows white.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "info_blocks.h"
#include "pictures.h"

namespace {

using pictures::Level;

const QImage& I() { return pictures::Info(); }

using info_blocks::Block;
using info_blocks::kHeading;
using info_blocks::kInk;
using info_blocks::kLeft;
using info_blocks::kRight;
using info_blocks::kSubtitle;

using pictures::Bounds;
Bounds InkBounds(const Block& area, int threshold = kInk) {
  return pictures::InkBounds(I(), area.left, area.top, area.right, area.bottom, threshold);
}

TEST(InfoPage, InkOnlyInsideTheBlocks) {
  int outside = 0;
  for (int y = 0; y < 625; ++y)
    for (int x = 0; x < 1000; ++x) {
      if (Level(I(), x, y) >= kInk) continue;
      bool inside = false;
      for (const Block& b : {kHeading, kSubtitle, kLeft, kRight})
        inside = inside || (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom);
      if (!inside && ++outside <= 5) ADD_FAILURE() << "ink at " << x << "," << y;
    }
  EXPECT_EQ(outside, 0);
}

TEST(InfoPage, RowsBelowTheTextAreWhite) {
  for (int y = 537; y < 625; ++y)
    for (int x = 0; x < 1000; ++x) ASSERT_EQ(Level(I(), x, y), 255) << x << "," << y;
}

TEST(InfoPage, HeadingSubtitleAndColumnsFillTheirBlocks) {
  // The blocks are not just a limit: heading and subtitle span them
  // exactly, the columns run from margin to margin and from their top.
  for (const Block& b : {kHeading, kSubtitle, kLeft}) {
    const Bounds ink = InkBounds({b.name, b.left - 5, b.top - 5, b.right + 5, b.bottom + 5});
    EXPECT_EQ(ink.left, b.left) << b.name;
    EXPECT_EQ(ink.right, b.right) << b.name;
    EXPECT_EQ(ink.top, b.top) << b.name;
    EXPECT_EQ(ink.bottom, b.bottom) << b.name;
  }
  const Bounds right = InkBounds(kRight);
  EXPECT_EQ(right.left, kRight.left);
  EXPECT_EQ(right.right, kRight.right);
  EXPECT_EQ(right.top, kRight.top);
  EXPECT_GT(right.bottom, 500) << "the right column is nearly full";
  // Both centred on column 500, as found in the picture.
  for (const Block& b : {kHeading, kSubtitle}) {
    const Bounds ink = InkBounds(b);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 500, 0.5) << b.name;
  }
}

TEST(InfoPage, TextIsBlackInItsCores) {
  for (const Block& b : {kHeading, kSubtitle, kLeft, kRight}) {
    int darkest = 255;
    for (int y = b.top; y <= b.bottom; ++y)
      for (int x = b.left; x <= b.right; ++x) darkest = std::min(darkest, Level(I(), x, y));
    EXPECT_LE(darkest, 1) << b.name;
  }
}

struct TextLine {
  int top, bottom;  // rows holding a good share of the line's ink
  int left, right;  // ink columns
};

// The lines of a column. A row belongs to a line's body when it carries at
// least `minInk` ink pixels, so the dots of an umlaut or over a letter do not
// count as its top; parts of a formula (numerator, bar, denominator) are
// joined across up to `join` thinner rows, while lines of text lie at least
// 4 rows apart.
std::vector<TextLine> Lines(const Block& column, int minInk, int join) {
  const int kMinInk = minInk, kJoin = join;
  std::vector<TextLine> lines;
  int thin = kJoin + 1;
  for (int y = column.top - 3; y <= column.bottom + 3; ++y) {
    int count = 0, left = 100000, right = -1;
    for (int x = column.left; x <= column.right; ++x)
      if (Level(I(), x, y) < 160) {
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (count < kMinInk) {
      ++thin;
      continue;
    }
    if (thin > kJoin) lines.push_back({y, y, left, right});
    TextLine& l = lines.back();
    l.bottom = y;
    l.left = std::min(l.left, left);
    l.right = std::max(l.right, right);
    thin = 0;
  }
  return lines;
}

TEST(InfoPage, LeftColumnHas21LinesOnItsPitchWithParagraphsOnTheirRows) {
  const std::vector<TextLine> lines = Lines(kLeft, 6, 3);
  ASSERT_EQ(lines.size(), 21u);
  for (int i = 0; i < 21; ++i) {
    EXPECT_NEAR(lines[i].top, 98 + 20.8 * i, 0.5) << "line " << i;
    EXPECT_EQ(lines[i].left, 10) << "line " << i << ": no indent";
  }
  // Paragraphs 2 to 4 begin on rows 223, 389 and 472: the line before each
  // ends short (a paragraph's last line is not justified); every other line
  // up to the column's end is justified to the right margin.
  const int starts[] = {223, 389, 472};
  for (int i = 0; i + 1 < 21; ++i) {
    const bool beforeStart =
        std::find(std::begin(starts), std::end(starts), lines[i + 1].top) != std::end(starts);
    if (beforeStart) {
      EXPECT_LT(lines[i].right, 460) << "line " << i << " ends its paragraph";
    } else {
      EXPECT_GE(lines[i].right, 474) << "line " << i << " is justified";
    }
  }
  for (int row : starts) {
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [row](const TextLine& l) { return l.top == row; }))
        << "a paragraph starts on row " << row;
  }
}

TEST(InfoPage, RightColumnFormulaLinesAndTheBlankLineBeforeTheLast) {
  const std::vector<TextLine> lines = Lines(kRight, 3, 3);
  ASSERT_GE(lines.size(), 12u);
  int formulas = 0, blanks = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const int height = lines[i].bottom - lines[i].top + 1;
    const int pitch = lines[i + 1].top - lines[i].top;
    if (height > 20) {
      // A stacked fraction: the line takes 34 to 39 px where a line of
      // text takes 20.8, wherever its ink sits in that room.
      ++formulas;
      const double room =
          i == 0 ? lines[1].top - kRight.top : lines[i + 1].top - lines[i - 1].top - 20.8;
      EXPECT_GE(room, 34 - 0.5) << "formula line at " << lines[i].top;
      EXPECT_LE(room, 39 + 0.5) << "formula line at " << lines[i].top;
    } else if (lines[i + 1].bottom - lines[i + 1].top + 1 > 20) {
      continue;  // the room above a formula is counted with the formula
    } else if (pitch > 36) {
      ++blanks;  // a line of text followed by an empty one
      EXPECT_NEAR(pitch, 2 * 20.8, 3.0) << lines[i].top;
    } else {
      // Tops are whole rows, and a short line may lack tall letters.
      EXPECT_NEAR(pitch, 20.8, 1.5) << "text line at " << lines[i].top;
    }
  }
  EXPECT_GE(formulas, 3);
  EXPECT_EQ(blanks, 1);
  // Every line of text runs from the column's left edge.
  for (const TextLine& l : lines)
    if (l.bottom - l.top + 1 <= 20 && l.right - l.left > 300) {
      EXPECT_EQ(l.left, 525) << l.top;
    }
}

}  // namespace
