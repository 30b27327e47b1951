#pragma once
// Physics2D: ray casts against the 2D hit boxes of the UI plane (plain geometry, no simulation).

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"

namespace engine {

struct RaycastHit2D {
  Ref<BoxCollider2D> collider;  // empty when nothing was hit
  Vec2 point{0.0f};
  float distance = 0.0f;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D {
public:
  Physics2D() = delete;

  // The first box along the ray within `distance` on the layers of layerMask. A ray starting inside
  // a box hits it at distance 0; boxes hit at the same distance go in the order they were enabled.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Mathf::kInfinity,
                              int layerMask = Physics::kAllLayers);
};

}  // namespace engine
