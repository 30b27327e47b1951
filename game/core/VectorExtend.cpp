#include "game/core/VectorExtend.h"

#include <cmath>

float VectorExtend::GetAngle(engine::Vec3 a, engine::Vec3 b) {
  return std::atan2(b.x - a.x, b.z - a.z) * 57.29578f;
}
