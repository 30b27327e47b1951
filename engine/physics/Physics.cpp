/*
 * Forwards ray casts and overlap queries to the physics world and keeps gravity and the layer
 * matrix. The settings live in RuntimeState, not in the world, so they can be read and set while
 * no world exists; queries then find nothing.
 */
#include "engine/physics/Physics.h"

#include <string>

#include "engine/core/RuntimeState.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The runtime's: each runtime starts from the defaults.
struct Settings {
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  CollisionMatrix matrix;
};

Settings& settings() { return RuntimeState::Get<Settings>(); }

// Guards the matrix, which shifts and indexes by layer unchecked. Stops at the first bad layer:
// (3, 40) logs 40 and returns false.
bool CheckLayers(const char* what, int layer1, int layer2) {
  for (const int layer : {layer1, layer2})
    if (layer < 0 || layer >= CollisionMatrix::kLayerCount) {
      Log::Error(std::string("Physics.") + what + ": layer " + std::to_string(layer) + " is outside 0..31");
      return false;
    }
  return true;
}

}  // namespace

Vec3 Physics::gravity() { return settings().gravity; }
void Physics::SetGravity(Vec3 gravity) { settings().gravity = gravity; }

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  // The cast keeps the mask's bits, so -1 selects all 32 layers. Without a world `hit` is left
  // untouched.
  return world && world->Raycast(origin, direction, maxDistance, static_cast<std::uint32_t>(layerMask), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world ? world->RaycastAll(origin, direction, maxDistance, static_cast<std::uint32_t>(layerMask))
               : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world ? world->OverlapSphere(center, radius, static_cast<std::uint32_t>(layerMask)) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world ? world->OverlapBox(center, halfExtents, orientation, static_cast<std::uint32_t>(layerMask))
               : std::vector<Collider*>{};
}

// A bad layer is logged and leaves the matrix as it was.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (CheckLayers("IgnoreLayerCollision", layer1, layer2)) settings().matrix.SetIgnore(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // A bad layer also gives false, the same answer as for a pair that collides.
  return CheckLayers("GetIgnoreLayerCollision", layer1, layer2) && settings().matrix.Ignores(layer1, layer2);
}

// A reference to the live matrix: later edits show through it, and version() tells when there were
// some.
const CollisionMatrix& Physics::layerCollisionMatrix() { return settings().matrix; }

}  // namespace engine
