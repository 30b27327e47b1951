#include "game/core/VectorExtend.h"

#include <cmath>

float VectorExtend::GetAngle(engine::Vec3 a, engine::Vec3 b) {
  const float dx = b.x - a.x;
  const float dz = b.z - a.z;
  // A negative zero would turn the shared place into a heading of 180 or -180.
  if (dx == 0.0f && dz == 0.0f) return 0.0f;
  return std::atan2(dx, dz) * 57.29578f;
}
