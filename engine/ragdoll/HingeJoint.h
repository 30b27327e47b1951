#pragma once
// HingeJoint: turns about `axis` only, between `lowerLimit` and `upperLimit` degrees (elbows, knees).

#include "engine/ragdoll/Joint.h"

namespace engine {

class HingeJoint : public Joint {
public:
  float lowerLimit = -90.0f;
  float upperLimit = 90.0f;

  void Describe(FieldVisitor& visitor) override;

protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other, const btTransform& ownFrame,
                                                    const btTransform& otherFrame) const override;
};

}  // namespace engine
