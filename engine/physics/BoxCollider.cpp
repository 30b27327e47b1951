/*
 * Supplies the box form of a collider: its bounds, its collision shape and the test whether a
 * shape still fits. Changes to center or size are reported through MarkShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics/PhysicsBindings.h"

namespace engine {

void BoxCollider::SetCenter(Vec3 center) {
  center_ = center;
  MarkShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  MarkShapeChanged();
}

Bounds BoxCollider::bounds() const { return WorldBoundsOf({center_, glm::abs(size_) * 0.5f}); }

void BoxCollider::BuildShape(Vec3 scale, ColliderShape& out) const {
  out.shape = MakeBoxShape(glm::abs(size_ * scale) * 0.5f);
}

// Must use the same half extents as BuildShape, where size 2 at scale -3 gives 3.
bool BoxCollider::IsShape(Vec3 scale, const btCollisionShape& shape) const {
  return IsBoxShape(shape, glm::abs(size_ * scale) * 0.5f);
}

void BoxCollider::Describe(FieldVisitor& v) {
  Collider::Describe(v);
  Field(v, "center", center_);
  Field(v, "size", size_);
}

}  // namespace engine
