// What one key does to the focused slider, wherever it sits: the slider on
// its own and the slider in the window answer to the same table.
#pragma once

#include <Qt>

#include <string>
#include <vector>

#include <gtest/gtest.h>

struct SliderKeyCase {
  const char* name;
  Qt::Key key;
  int start;
  int end;
};

inline const std::vector<SliderKeyCase>& SliderKeyCases() {
  static const std::vector<SliderKeyCase> cases = {
      // In the middle of the range.
      {"LeftMiddle", Qt::Key_Left, 2000, 1999},
      {"UpMiddle", Qt::Key_Up, 2000, 1999},
      {"RightMiddle", Qt::Key_Right, 2000, 2001},
      {"DownMiddle", Qt::Key_Down, 2000, 2001},
      {"PageUpMiddle", Qt::Key_PageUp, 2000, 1990},
      {"PageDownMiddle", Qt::Key_PageDown, 2000, 2010},
      {"HomeMiddle", Qt::Key_Home, 2000, 1003},
      {"EndMiddle", Qt::Key_End, 2000, 4003},
      // At the lower limit.
      {"LeftAtMinimum", Qt::Key_Left, 1003, 1003},
      {"UpAtMinimum", Qt::Key_Up, 1003, 1003},
      {"RightAtMinimum", Qt::Key_Right, 1003, 1004},
      {"DownAtMinimum", Qt::Key_Down, 1003, 1004},
      {"PageUpAtMinimum", Qt::Key_PageUp, 1003, 1003},
      {"PageDownAtMinimum", Qt::Key_PageDown, 1003, 1013},
      {"HomeAtMinimum", Qt::Key_Home, 1003, 1003},
      {"EndAtMinimum", Qt::Key_End, 1003, 4003},
      // At the upper limit.
      {"LeftAtMaximum", Qt::Key_Left, 4003, 4002},
      {"UpAtMaximum", Qt::Key_Up, 4003, 4002},
      {"RightAtMaximum", Qt::Key_Right, 4003, 4003},
      {"DownAtMaximum", Qt::Key_Down, 4003, 4003},
      {"PageUpAtMaximum", Qt::Key_PageUp, 4003, 3993},
      {"PageDownAtMaximum", Qt::Key_PageDown, 4003, 4003},
      {"HomeAtMaximum", Qt::Key_Home, 4003, 1003},
      {"EndAtMaximum", Qt::Key_End, 4003, 4003},
      // A step that would cross a limit stops at it.
      {"PageUpNearMinimum", Qt::Key_PageUp, 1005, 1003},
      {"PageDownNearMaximum", Qt::Key_PageDown, 3998, 4003},
      {"LeftOneAboveMinimum", Qt::Key_Left, 1004, 1003},
      {"RightOneBelowMaximum", Qt::Key_Right, 4002, 4003},
  };
  return cases;
}

inline std::string SliderKeyCaseName(const ::testing::TestParamInfo<SliderKeyCase>& info) {
  return info.param.name;
}
