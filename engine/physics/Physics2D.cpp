/*
 * Hands 2D ray casts to the runtime's physics world if there is one; without a world the hit is
 * empty.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  const PhysicsWorld* world = PhysicsWorld::Existing();
  return world ? world->Raycast2D(origin, direction, distance, static_cast<std::uint32_t>(layerMask)) : RaycastHit2D{};
}

}  // namespace engine
