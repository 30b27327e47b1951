/*
 * Joins the physics world on enable and leaves it on disable or destruction; world_ is set only in
 * between. Shape and trigger changes are passed on to that world, while outside it they are merely
 * stored. World bounds need only the transform, so they work without a world.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() { Leave(); }

void Collider::Leave() {
  if (world_) world_->Remove(this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(this);
}

void Collider::OnDisable() { Leave(); }

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
  if (world_) world_->OnShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  const PhysicsWorld* world = world_ ? world_ : PhysicsWorld::Existing();
  const BodyBinding* body = world ? world->FindBody(*this) : nullptr;
  return body ? body->owner : nullptr;
}

Bounds Collider::WorldBoundsOf(const Bounds& local) const {
  const Mat4 m = transform()->localToWorldMatrix();
  Bounds world;
  world.center = Vec3(m * Vec4(local.center, 1.0f));
  // Absolute matrix terms add up how far each local half-extent reaches along a world axis, so
  // rotated corners stay inside the box. Turned 90 degrees about y, extents (1, 2, 3) become (3,
  // 2, 1).
  for (int row = 0; row < 3; ++row)
    world.extents[row] = std::abs(m[0][row]) * local.extents.x + std::abs(m[1][row]) * local.extents.y +
                         std::abs(m[2][row]) * local.extents.z;
  return world;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  return world_ && world_->RaycastCollider(*binding_, ray.origin, ray.direction, maxDistance, hit);
}

void Collider::Describe(FieldVisitor& v) {
  Field(v, "isTrigger", isTrigger_);
  MarkShapeChanged();
}

}  // namespace engine
