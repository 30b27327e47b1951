#pragma once
// Physics: the 3D physics world's settings and queries.
//
// Queries see enabled colliders on active objects, triggers included, and reflect transforms moved
// since the last step (the world brings itself up to date first, which costs nothing when nothing
// moved). Settings (gravity, the layer collision matrix) are the runtime's, like project settings;
// the world applies them at its next step or query.

#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
  Physics() = delete;

  static constexpr int kAllLayers = ~0;

  static Vec3 gravity();
  static void SetGravity(Vec3 gravity);

  // The nearest hit within maxDistance on the layers of layerMask. A ray starting inside a box or
  // sphere does not hit it. A zero direction hits nothing.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
                      int layerMask = kAllLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
                      int layerMask = kAllLayers);
  // Every collider the ray meets, nearest first (equal distances in the order colliders joined).
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Mathf::kInfinity,
                                            int layerMask = kAllLayers);
  // Colliders touching or inside the sphere / the box, in the order they joined the world. A
  // radius of 0 tests a point.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers);
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = kQuatIdentity,
                                           int layerMask = kAllLayers);

  // Layers 0..31; other numbers are refused with an error line.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static const CollisionMatrix& layerCollisionMatrix();
};

}  // namespace engine
