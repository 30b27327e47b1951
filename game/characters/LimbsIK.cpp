/*
 * In each IK pass, pulls the chosen limb goal fully onto the target's world position, and does
 * nothing while either reference is missing.
 */
#include "game/characters/LimbsIK.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

void LimbsIK::OnAnimatorIK(int /*layerIndex*/) {
  if (!animator || !targetPoint) return;
  animator->SetIKPositionWeight(goal, 1.0f);
  animator->SetIKPosition(goal, targetPoint->position());
}

void LimbsIK::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "targetPoint", targetPoint);
  engine::Field(v, "goal", goal);
}
