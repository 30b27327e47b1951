#pragma once
// CharacterJoint: a ball joint with a cone and a twist limit (shoulders, hips, neck): the own body
// swings up to `swingLimit1` / `swingLimit2` degrees away from `axis` and twists up to
// `twistLimit` degrees about it.

#include "engine/ragdoll/Joint.h"

namespace engine {

class CharacterJoint : public Joint {
public:
  float swingLimit1 = 45.0f;
  float swingLimit2 = 45.0f;
  float twistLimit = 20.0f;

  void Describe(FieldVisitor& visitor) override;

protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other, const btTransform& ownFrame,
                                                    const btTransform& otherFrame) const override;
};

}  // namespace engine
