/*
 * In each IK pass, aims the animator's look-at at the target point with full weight, or leaves it
 * alone without one.
 */
#include "game/characters/HeadIK.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

void HeadIK::OnAnimatorIK(int /*layerIndex*/) {
  if (!animator || !headLookPoint) return;
  animator->SetLookAtWeight(1.0f);
  animator->SetLookAtPosition(headLookPoint->position());
}

void HeadIK::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "headLookPoint", headLookPoint);
}
