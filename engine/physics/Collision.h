#pragma once
// Collision and ContactPoint: what a collision message tells each of the two colliders.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0.0f};      // on the other collider's surface
  Vec3 normal{0.0f};     // unit, pointing from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// Told to a behaviour about the other side of a contact.
struct Collision {
  Ref<Collider> collider;  // the other collider
  Ref<GameObject> gameObject;
  Ref<Transform> transform;
  Ref<Rigidbody> rigidbody;  // the other collider's body, if any
  // The other body's velocity minus this one's, as the contact began (static colliders count 0).
  Vec3 relativeVelocity{0.0f};
  // Where the shapes touch; empty in an exit message.
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
