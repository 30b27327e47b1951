#pragma once
// TempPixelData: one previewed cube of a part's next level, in the part model's local space.

#include "engine/math/Color.h"
#include "engine/math/Math.h"

struct TempPixelData {
  engine::Vec3 position{0.0f};
  engine::Color color;

  TempPixelData(engine::Vec3 position, engine::Color color) : position(position), color(color) {}
};
