#pragma once
// BoxCollider: a box of `size` around `center`, both in its object's own space (scaled with it).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

  Bounds bounds() const override;
  void Describe(FieldVisitor& visitor) override;

protected:
  void BuildShape(Vec3 scale, ColliderShape& out) const override;
  bool IsShape(Vec3 scale, const btCollisionShape& shape) const override;
  Vec3 ShapeOffset() const override { return center_; }

private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

}  // namespace engine
