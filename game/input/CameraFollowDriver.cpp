/*
 * Eases a transform towards a target plus a fixed offset. The engine's three update callbacks end
 * in Follow, which acts in the chosen phase. The offset is taken from the scene only when
 * GetFollowOffset is called; otherwise the field's value stands.
 */
#include "game/input/CameraFollowDriver.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"

void CameraFollowDriver::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "followMode", followMode);
  engine::Field(v, "cameraTrans", cameraTrans);
  engine::Field(v, "followTarget", followTarget);
  engine::Field(v, "followOffset", followOffset);
  engine::Field(v, "followSpeed", followSpeed);
}

void CameraFollowDriver::Awake() {
  if (!cameraTrans) cameraTrans = transform();
}

void CameraFollowDriver::GetFollowOffset() {
  if (cameraTrans && followTarget) followOffset = cameraTrans->position() - followTarget->position();
}

void CameraFollowDriver::Follow(CameraFollowMode phase) {
  // The callbacks for the other two phases stop here, so the camera moves in one phase only.
  if (phase != followMode || !cameraTrans || !followTarget) return;
  const engine::Vec3 current = cameraTrans->position();
  const engine::Vec3 goal = followTarget->position() + followOffset;
  // Inside the fixed step the delta is the fixed step.
  const float t = engine::Mathf::Clamp01(followSpeed * engine::Time::deltaTime());
  cameraTrans->SetPosition(current + (goal - current) * t);
}
