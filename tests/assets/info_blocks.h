// Where the information picture's layout puts its text, in picture pixels:
// the blocks every language's page must keep its ink inside.
#pragma once

namespace info_blocks {

inline constexpr int kInk = 250;  // anything darker than this is ink

struct Block {
  const char* name;
  int left, top, right, bottom;
};
inline constexpr Block kHeading{"heading", 243, 28, 758, 42};
inline constexpr Block kSubtitle{"subtitle", 430, 63, 570, 77};
inline constexpr Block kLeft{"left column", 10, 98, 475, 528};
inline constexpr Block kRight{"right column", 525, 99, 989, 536};

}  // namespace info_blocks
