#include "engine/ragdoll/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/FieldVisitor.h"

namespace engine {

void HingeJoint::Describe(FieldVisitor& v) {
  Joint::Describe(v);
  Field(v, "lowerLimit", lowerLimit);
  Field(v, "upperLimit", upperLimit);
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                              const btTransform& ownFrame,
                                                              const btTransform& otherFrame) const {
  // Bullet hinges turn about the frame's z axis: the joint's x axis is turned onto it.
  const btTransform toZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
  auto hinge = std::make_unique<btHingeConstraint>(own, other, ownFrame * toZ, otherFrame * toZ);
  hinge->setLimit(glm::radians(lowerLimit), glm::radians(upperLimit));
  return hinge;
}

}  // namespace engine
