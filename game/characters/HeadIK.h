#pragma once
// HeadIK: turns the character's head to look at a point, in the animator's IK pass.

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimatorIK.h"
#include "engine/core/Component.h"

class HeadIK : public engine::MonoBehaviour, public engine::IAnimatorIK {
public:
  void OnAnimatorIK(int layerIndex) override;
  void Describe(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Transform> headLookPoint;

protected:
  void Awake() override { animator = GetComponent<engine::Animator>(); }

private:
  engine::Ref<engine::Animator> animator;
};
