#pragma once
// GuideDialogDirection: the screen side the tutorial's dialog box sits at.

#include <cstdint>

enum class GuideDialogDirection : std::int32_t {
  None = 0,    // "不显示": no dialog
  Up = 1,      // "上"
  Down = 2,    // "下"
  Left = 3,    // "左"
  Right = 4,   // "右"
  Center = 5,  // "中心"
};
