#pragma once
// LimbsIKOffset: bends a limb by a fixed offset of one bone — the bone is moved and turned by the
// offsets, and the limb's end follows the moved bone — in the animator's IK pass.

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimatorIK.h"
#include "engine/core/Component.h"

class LimbsIKOffset : public engine::MonoBehaviour, public engine::IAnimatorIK {
public:
  void OnAnimatorIK(int layerIndex) override;
  void Describe(engine::FieldVisitor& visitor) override;

  engine::HumanBodyBones bone = engine::HumanBodyBones::LeftHand;
  engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftHand;
  engine::Vec3 bonePositionOffset{0.0f};
  engine::Vec3 boneRotationOffset{0.0f};

protected:
  void Awake() override { animator = GetComponent<engine::Animator>(); }

private:
  engine::Ref<engine::Animator> animator;
};
