// Layout of the information page: where the heading, the subtitle and the
// two text columns lie. Rows and columns are inclusive pixel ranges; a line's
// top is the top of its tallest letters (l, d, h).
#pragma once

namespace info_layout {

inline constexpr int kWidth = 1000;
inline constexpr int kHeight = 625;

struct Block {
  int left, top, right, bottom;
};

inline constexpr Block kHeading{243, 28, 758, 42};
inline constexpr Block kSubtitle{430, 63, 570, 77};
inline constexpr double kHeadingSpacing = -0.25;  // a little tighter than the face

// Body text: Liberation Sans at 16 px gives the 11 px capitals and 8 px
// lower case; these are its ascender and descender at that size.
inline constexpr double kBodySize = 16;
inline constexpr double kAscender = 0.72461 * kBodySize;
inline constexpr double kDescender = 0.20752 * kBodySize;
inline constexpr double kLinePitch = 20.8;
inline constexpr double kLineGap = kLinePitch - kAscender - kDescender;
// Lines holding a stacked fraction: at least this tall, and this much more
// than their ink.
inline constexpr double kFormulaLineMin = 34;
inline constexpr double kFormulaClearance = 4.5;
// Ink this much taller than plain text makes a line a formula line.
inline constexpr double kTallLine = 6;
inline constexpr double kMinSpace = 0.75;  // how far a justified space may shrink

inline constexpr int kLeftLines = 21;
inline constexpr double kLeftColumnTop = 98;
inline constexpr int kLeftColumnLeft = 10;
inline constexpr int kLeftColumnRight = 475;
inline constexpr double kRightColumnTop = 99;
inline constexpr int kRightColumnLeft = 525;
inline constexpr int kRightColumnRight = 989;
inline constexpr int kTextBottom = 536;  // nothing below this row

}  // namespace info_layout
