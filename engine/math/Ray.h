#pragma once
// Ray: a half-line from an origin along a direction (kept unit length).

#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalized(towards)) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
