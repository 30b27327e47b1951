/*
 * Keeps one Bullet constraint in step with the two bodies that exist now. FixedUpdate fetches
 * both, adds the constraint back if it dropped out, and builds a new one when either body differs
 * from the pair in madeFor_. Disabling takes it out of the world but keeps the constraint object.
 */
#include "engine/ragdoll/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet lists a constraint on its bodies only when it was added with collisions between them
// disabled, so this test relies on the `true` passed to addConstraint.
bool Holds(btRigidBody& body, const btTypedConstraint* constraint) {
  for (int i = 0; i < body.getNumConstraintRefs(); ++i)
    if (body.getConstraintRef(i) == constraint) return true;
  return false;
}

}  // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(FieldVisitor& v) {
  Field(v, "connectedBody", connectedBody);
  Field(v, "anchor", anchor);
  Field(v, "axis", axis);
}

// Can return false with one pointer already set, so use them only when it returns true.
bool Joint::CurrentBodies(btRigidBody*& own, btRigidBody*& other) const {
  own = other = nullptr;
  PhysicsWorld* world = PhysicsWorld::Existing();
  const Rigidbody* ownBody = GetComponent<Rigidbody>();
  const Rigidbody* otherBody = connectedBody.get();
  if (!world || !ownBody || !otherBody || ownBody == otherBody) return false;
  own = world->BulletBody(*ownBody);
  other = world->BulletBody(*otherBody);
  return own && other;
}

bool Joint::IsConnected() const {
  btRigidBody* own = nullptr;
  btRigidBody* other = nullptr;
  return constraint_ && CurrentBodies(own, other) && own == madeFor_[0] && other == madeFor_[1] &&
         Holds(*own, constraint_.get());
}

void Joint::FixedUpdate() {
  btRigidBody* own = nullptr;
  btRigidBody* other = nullptr;
  if (!CurrentBodies(own, other)) return;
  btDiscreteDynamicsWorld* world = PhysicsWorld::Existing()->bulletWorld();
  if (constraint_ && own == madeFor_[0] && other == madeFor_[1]) {
    if (!Holds(*own, constraint_.get())) world->addConstraint(constraint_.get(), true);
    return;
  }
  // New bodies (or none made yet): the old constraint left Bullet with its body.
  const Transform* t = transform();
  // A zero axis has no direction to normalise, so it falls back to x.
  const Vec3 x = glm::length(axis) > 0.0f ? glm::normalize(axis) : Vec3{1.0f, 0.0f, 0.0f};
  const Quat local = FromToRotation(Vec3{1.0f, 0.0f, 0.0f}, x);
  const btTransform frame(ToBullet(glm::normalize(t->rotation() * local)), ToBullet(t->TransformPoint(anchor)));
  // Taking one world frame into each body's space makes the two frames coincide at this moment, so
  // the joint starts with nothing to correct.
  constraint_ = MakeConstraint(*own, *other, own->getWorldTransform().inverse() * frame,
                               other->getWorldTransform().inverse() * frame);
  madeFor_[0] = own;
  madeFor_[1] = other;
  world->addConstraint(constraint_.get(), true);
}

// The constraint object stays, so joining the same bodies again reuses its earlier frames.
void Joint::Disconnect() {
  if (IsConnected()) PhysicsWorld::Existing()->bulletWorld()->removeConstraint(constraint_.get());
}

void Joint::OnDisable() { Disconnect(); }

}  // namespace engine
