/*
 * Keeps a body's settings and velocities and carries them to Bullet while it takes part in a
 * world. Enabling joins the current world; disabling and destruction leave it. Mass, kinematic and
 * constraint changes are reported to the world, while velocity and gravity setters write to an
 * existing Bullet body at once. Forces only gather in the binding, for the world's fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::Leave() {
  if (world_) world_->Remove(this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(this);
}

void Rigidbody::OnDisable() { Leave(); }

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  if (world_) world_->OnSettingsChanged(this);
}

void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  btRigidBody* body = binding_ ? binding_->body.get() : nullptr;
  if (!body || binding_->kinematic) return;
  body->setGravity(use ? ToBullet(Physics::gravity()) : btVector3(0, 0, 0));
  // Bullet does not integrate a sleeping body, so without waking it the new gravity would have no
  // effect.
  body->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (world_) world_->OnSettingsChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  if (world_) world_->OnSettingsChanged(this);
}

Vec3 Rigidbody::velocity() const {
  // Bullet's value wins while a body exists, because stepping changes it there and not in
  // velocity_.
  return binding_ && binding_->body ? FromBullet(binding_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  if (!binding_ || !binding_->body) return;
  binding_->body->setLinearVelocity(ToBullet(velocity));
  binding_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return binding_ && binding_->body ? FromBullet(binding_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  angularVelocity_ = velocity;
  if (!binding_ || !binding_->body) return;
  binding_->body->setAngularVelocity(ToBullet(velocity));
  binding_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return binding_ && binding_->body && !binding_->kinematic && !binding_->body->isActive();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // Forces sent while not taking part are dropped, not saved for later.
  if (!binding_ || isKinematic_) return;
  // SetMass stores any value, so the floor is applied here, before the division.
  const float mass = std::max(mass_, kMinimumMass);
  // With mass 2, an input of 10 adds 10 to force as Force, 20 as Acceleration; to velocityChange
  // it adds 5 as Impulse, 10 as VelocityChange.
  switch (mode) {
    case ForceMode::Force: binding_->force += force; break;
    case ForceMode::Acceleration: binding_->force += force * mass; break;
    case ForceMode::Impulse: binding_->velocityChange += force / mass; break;
    case ForceMode::VelocityChange: binding_->velocityChange += force; break;
  }
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
  if (!binding_ || isKinematic_) return;
  const Vec3 center = transform()->position();
  const float distance = Distance(center, position);
  if (radius > 0.0f && distance > radius) return;
  // Linear: distance 4 in radius 10 leaves 0.6 of the force. A radius of zero or less means full
  // force at any distance.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering the blast point tilts the push upwards; falloff still uses the real position.
  Vec3 direction = Normalized(center - (position - kVecUp * upwardsModifier));
  if (direction == kVecZero) direction = kVecUp;
  AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Describe(FieldVisitor& v) {
  Field(v, "mass", mass_);
  Field(v, "drag", drag_);
  Field(v, "angularDrag", angularDrag_);
  Field(v, "useGravity", useGravity_);
  Field(v, "isKinematic", isKinematic_);
  Field(v, "constraints", constraints_);
  // A visitor that writes the fields bypasses the setters, so the world is told once after the
  // last one.
  if (world_) world_->OnSettingsChanged(this);
}

}  // namespace engine
