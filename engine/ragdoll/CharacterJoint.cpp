/*
 * Adds swing and twist limits to the base joint as a Bullet cone-twist constraint. The limits are
 * read when it is made, so changing a field later leaves an existing constraint as it is.
 */
#include "engine/ragdoll/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/FieldVisitor.h"

namespace engine {

void CharacterJoint::Describe(FieldVisitor& v) {
  Joint::Describe(v);
  Field(v, "swingLimit1", swingLimit1);
  Field(v, "swingLimit2", swingLimit2);
  Field(v, "twistLimit", twistLimit);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                                  const btTransform& ownFrame,
                                                                  const btTransform& otherFrame) const {
  // Bullet's cone-twist twists about the frame's x axis, which is the joint's axis already.
  auto cone = std::make_unique<btConeTwistConstraint>(own, other, ownFrame, otherFrame);
  // Each limit is measured from the centre: the default twistLimit of 20 allows 20 degrees either
  // way, 40 in all.
  cone->setLimit(glm::radians(swingLimit1), glm::radians(swingLimit2), glm::radians(twistLimit));
  return cone;
}

}  // namespace engine
