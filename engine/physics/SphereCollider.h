#pragma once
// SphereCollider: a ball of `radius` around `center` in its object's own space. The radius scales
// with the object's largest scale component, so the shape stays a ball.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  Bounds bounds() const override;
  void Describe(FieldVisitor& visitor) override;

protected:
  void BuildShape(Vec3 scale, ColliderShape& out) const override;
  bool IsShape(Vec3 scale, const btCollisionShape& shape) const override;
  Vec3 ShapeOffset() const override { return center_; }

private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
