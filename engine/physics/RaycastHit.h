#pragma once
// RaycastHit: where a ray met a collider.

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // unit, facing the ray's origin
  float distance = 0.0f;

  // The body's transform when the collider moves with a rigid body, else the collider's own.
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
