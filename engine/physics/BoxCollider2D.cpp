/*
 * Joins the current physics world on enable and leaves it on disable or destruction, and computes
 * its rectangle from the transform whenever asked.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

BoxCollider2D::~BoxCollider2D() { Leave(); }

void BoxCollider2D::Leave() {
  if (world_) world_->Remove(this);
}

void BoxCollider2D::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(this);
}

void BoxCollider2D::OnDisable() { Leave(); }

Bounds BoxCollider2D::bounds() const {
  const Transform* t = transform();
  const Vec3 position = t->position();
  const Vec2 scale(t->lossyScale());
  // The offset keeps the sign of the scale while the extents drop it: at x = 10 with offset 2,
  // size 4 and scale -1, the center is 8 and the half width 2.
  const Vec2 center = Vec2(position) + offset_ * scale;
  return {Vec3(center, position.z), Vec3(glm::abs(size_ * scale) * 0.5f, 0.0f)};
}

void BoxCollider2D::Describe(FieldVisitor& v) {
  Field(v, "offset", offset_);
  Field(v, "size", size_);
}

}  // namespace engine
