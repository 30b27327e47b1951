/*
 * Resolves a hit's transform and body from its collider at each call, so both give nullptr once
 * the collider reference yields null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
  const Collider* c = collider.get();
  if (!c) return nullptr;
  const Rigidbody* body = c->attachedRigidbody();
  return body ? body->transform() : c->transform();
}

Rigidbody* RaycastHit::rigidbody() const {
  const Collider* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace engine
