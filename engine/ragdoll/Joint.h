#pragma once
// Joint: a Bullet constraint between the rigid body on its own object and `connectedBody`.
//
// The joint's frame is its object's pose plus `anchor` (local) with its x axis along `axis`
// (local), taken in both bodies when the constraint is made, so the rig holds the pose it was
// authored in. The constraint is made once both bodies take part in the physics world, is
// re-made when either body is made anew, and leaves with either body (see PhysicsWorld).
// Connected bodies do not collide with each other.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

class Joint : public MonoBehaviour {
public:
  Joint();
  ~Joint() override;

  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0.0f};
  Vec3 axis{1.0f, 0.0f, 0.0f};

  // Whether the constraint is in the physics world now.
  bool IsConnected() const;

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnDisable() override;
  void FixedUpdate() override;
  // The Bullet constraint for these bodies, with the joint frame in each body's space.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                            const btTransform& ownFrame,
                                                            const btTransform& otherFrame) const = 0;

private:
  // Both bodies' Bullet bodies while both take part; false otherwise.
  bool CurrentBodies(btRigidBody*& own, btRigidBody*& other) const;
  void Disconnect();

  std::unique_ptr<btTypedConstraint> constraint_;
  btRigidBody* madeFor_[2] = {nullptr, nullptr};
};

}  // namespace engine
