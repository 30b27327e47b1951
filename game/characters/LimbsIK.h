#pragma once
// LimbsIK: pins a hand or foot to a target's position, in the animator's IK pass; the limb's
// rotation stays the animation's.

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimatorIK.h"
#include "engine/core/Component.h"

class LimbsIK : public engine::MonoBehaviour, public engine::IAnimatorIK {
public:
  void OnAnimatorIK(int layerIndex) override;
  void Describe(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Transform> targetPoint;
  engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftFoot;

protected:
  void Awake() override { animator = GetComponent<engine::Animator>(); }

private:
  engine::Ref<engine::Animator> animator;
};
