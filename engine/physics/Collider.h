#pragma once
// Collider: the shape a game object has in the physics world (box, sphere or mesh).
//
// A collider takes part while it is enabled and its object is active in the hierarchy; it follows
// its object's world position, rotation and scale (read at every physics step and before every
// query). With a rigid body on its object or a parent it moves with that body; otherwise it is
// static. A trigger senses overlaps (trigger messages) without pushing anything; queries see
// triggers too. Box and sphere colliders become part of their rigid body's shape; mesh colliders
// only follow their body's object (a concave mesh cannot be simulated), so they suit static and
// kinematic ground.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct RaycastHit;
struct ColliderBinding;
struct ColliderShape;

class Collider : public Component {
public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // The rigid body it moves with: the nearest one on its object or a parent that takes part in the
  // physics world; nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the shape, from its object's current pose (enabled or not).
  virtual Bounds bounds() const = 0;
  // A ray against this collider alone; false when it is not in the physics world.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::kInfinity) const;

  void Describe(FieldVisitor& visitor) override;

protected:
  Collider() = default;
  void OnEnable() override;
  void OnDisable() override;

  // The world-space box around a box given in the object's own space.
  Bounds WorldBoundsOf(const Bounds& local) const;
  // Builds the Bullet shape for the object's world scale, centred on the object's origin moved by
  // ShapeOffset(); leaves `out` empty when there is nothing to collide with.
  virtual void BuildShape(Vec3 scale, ColliderShape& out) const = 0;
  // Whether `shape` already is what BuildShape would make for `scale`, so a binding taken over
  // from another collider keeps it: cubes joining and leaving in their thousands make no shapes.
  virtual bool IsShape(Vec3 /*scale*/, const btCollisionShape& /*shape*/) const { return false; }
  // The shape's offset from its object's origin, before scaling.
  virtual Vec3 ShapeOffset() const { return kVecZero; }
  // Whether it can be part of a simulated body's shape (convex shapes can).
  virtual bool IsConvex() const { return true; }
  // A shape field changed: the physics world rebuilds the shape before its next use.
  void MarkShapeChanged();

private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  void Leave();

  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;       // set while it takes part
  ColliderBinding* binding_ = nullptr;  // owned by world_
};

}  // namespace engine
