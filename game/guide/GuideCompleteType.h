#pragma once
// GuideCompleteType: how a tutorial step is completed, and so which presenter runs it.

#include <cstdint>
#include <string>

enum class GuideCompleteType : std::int32_t {
  None = 0,     // "无": run by the world presenter, like TDWorld
  UIWorld = 1,  // "UI世界": a press on a window element
  TDWorld = 2,  // "3D世界": the car reaching a target
};

// The enumerator's name, or the number for a value that is none of them.
std::string GuideCompleteTypeName(GuideCompleteType value);
