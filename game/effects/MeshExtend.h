#pragma once
// MeshExtend: mesh helpers of the effects.

#include "engine/math/Math.h"

namespace engine {
class Collider;
}

class MeshExtend {
public:
  // Inside the collider's box, or, outside it, with the collider both straight below and straight
  // above the point. False without a collider.
  static bool IsPointInCollider(const engine::Collider* cld, engine::Vec3 point);
};
