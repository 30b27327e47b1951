#pragma once
// BoxCollider2D: a hit box on the UI plane: a rectangle of `size` around `offset`, placed by its
// object's world x and y and scaled by its world scale (rotation is not taken into account).
// It takes part in 2D ray casts while enabled on an active object.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;

class BoxCollider2D : public Component {
public:
  ~BoxCollider2D() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // The rectangle in world x and y (z is the object's, with no depth).
  Bounds bounds() const;

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  void Leave();

  Vec2 offset_{0.0f};
  Vec2 size_{1.0f};
  PhysicsWorld* world_ = nullptr;  // set while it takes part
};

}  // namespace engine
