#pragma once
// Rigidbody: puts its object under the physics simulation.
//
// Dynamic (the default) bodies are moved by gravity, forces and contacts, and write their pose to
// the object's transform after each step; a transform set by code between steps is taken as a
// teleport. Kinematic bodies are moved only by code through their transform, and push dynamic
// bodies out of their way. The body's shape is made of the box and sphere colliders on its object
// and on children that have no rigid body of their own; its centre of mass is the object's origin.
// A body with no collider still falls but touches nothing.
//
// One body per object takes part: when a second rigid body is enabled on an object (say the old
// one is waiting for its deferred destroy), the newer one takes over the simulated body.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;
struct BodyBinding;

enum class ForceMode {
  Force,           // mass × acceleration, applied over the next step
  Acceleration,    // applied over the next step whatever the mass
  Impulse,         // mass × velocity change, at once
  VelocityChange,  // at once whatever the mass
};

// Axes a body may not move or turn along, as flags (written as their number in content).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

class Rigidbody final : public Component {
public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular drag: the velocity shrinks by 1 / (1 + drag × step) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // Frozen axes keep the body from moving or turning along them, whatever pushes it.
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  // World-space velocity in units per second; a kinematic body reports how code moved it.
  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  // World-space angular velocity in radians per second.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  // Whether the simulation has put it to rest (it wakes on contact, force or velocity change).
  bool IsSleeping() const;

  // Forces act on dynamic bodies taking part in the physics world; others ignore them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // A push away from `position`, falling off linearly to nothing at `radius` from it (the whole
  // force everywhere when radius is 0; nothing beyond it). The push is taken as coming from
  // `upwardsModifier` below the position, which lifts what it throws.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  void Leave();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vec3 velocity_{0.0f};  // kept while not taking part
  Vec3 angularVelocity_{0.0f};
  PhysicsWorld* world_ = nullptr;
  BodyBinding* binding_ = nullptr;  // owned by world_; shared with a newer body on the same object
};

}  // namespace engine
