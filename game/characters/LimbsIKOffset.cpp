/*
 * In each IK pass, shifts one bone by local offsets and hands the result to the animator as a goal
 * position and a bone rotation.
 */
#include "game/characters/LimbsIKOffset.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

void LimbsIKOffset::OnAnimatorIK(int /*layerIndex*/) {
  if (!animator) return;
  engine::Transform* boneTransform = animator->GetBoneTransform(bone);
  if (!boneTransform) return;
  animator->SetIKPositionWeight(goal, 1.0f);
  boneTransform->SetLocalPosition(boneTransform->localPosition() + bonePositionOffset);
  // Read after the local move above, so the world position given to the goal already contains the
  // offset.
  animator->SetIKPosition(goal, boneTransform->position());
  boneTransform->SetLocalEulerAngles(boneTransform->localEulerAngles() + boneRotationOffset);
  animator->SetBoneLocalRotation(bone, boneTransform->localRotation());
}

void LimbsIKOffset::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "bone", bone);
  engine::Field(v, "goal", goal);
  engine::Field(v, "bonePositionOffset", bonePositionOffset);
  engine::Field(v, "boneRotationOffset", boneRotationOffset);
}
