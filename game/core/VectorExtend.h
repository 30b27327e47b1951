#pragma once
// VectorExtend: vector helpers shared by the game.

#include "engine/math/Math.h"

class VectorExtend {
public:
  // Heading in degrees (-180..180) of the direction a -> b in the horizontal plane, from +z towards
  // +x; 0 when both points share x and z.
  static float GetAngle(engine::Vec3 a, engine::Vec3 b);
};
