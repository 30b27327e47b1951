/*
 * Turns a local centre and radius into world bounds and a Bullet sphere, and tells whether an
 * existing Bullet shape still matches. The setters store the value and mark the shape changed.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBindings.h"

namespace engine {
namespace {

float LargestAbs(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

void SphereCollider::SetCenter(Vec3 center) {
  center_ = center;
  MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeChanged();
}

Bounds SphereCollider::bounds() const {
  const Transform* t = transform();
  return {t->TransformPoint(center_), Vec3(std::abs(radius_) * LargestAbs(t->lossyScale()))};
}

// The sign of radius and scale is dropped: radius 0.5 at scale (1, -3, 2) gives 1.5.
void SphereCollider::BuildShape(Vec3 scale, ColliderShape& out) const {
  out.shape = std::make_unique<btSphereShape>(std::abs(radius_) * LargestAbs(scale));
}

// The exact float comparison works because BuildShape computes the radius by the same expression;
// change both together.
bool SphereCollider::IsShape(Vec3 scale, const btCollisionShape& shape) const {
  return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
         static_cast<const btSphereShape&>(shape).getRadius() == std::abs(radius_) * LargestAbs(scale);
}

void SphereCollider::Describe(FieldVisitor& v) {
  Collider::Describe(v);
  Field(v, "center", center_);
  Field(v, "radius", radius_);
}

}  // namespace engine
