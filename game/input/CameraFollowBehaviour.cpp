/*
 * Eases the camera towards its target by a share of the remaining distance per tick, after storing
 * the rest pose.
 */
#include "game/input/CameraFollowBehaviour.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

void CameraFollowBehaviour::Describe(engine::FieldVisitor& v) {
  CameraBehaviour::Describe(v);
  engine::Field(v, "target", target);
  engine::Field(v, "lerpSpeed", lerpSpeed);
  engine::Field(v, "follow", follow);
}

void CameraFollowBehaviour::Start() { CaptureRestPose(); }

void CameraFollowBehaviour::CaptureRestPose() {
  if (captured) return;
  captured = true;
  // Without a target at this moment the offset stays zero, and `captured` prevents a later
  // attempt.
  if (target) offset = transform()->position() - target->position();
  localRotation = transform()->localRotation();
}

engine::Vec3 CameraFollowBehaviour::FollowPosition() const {
  return target ? target->position() + offset : transform()->position();
}

void CameraFollowBehaviour::GameUpdate() {
  // Comes before the `follow` test, so the pose is taken on the first tick even while following is
  // off.
  CaptureRestPose();
  if (!follow) return;
  // With lerpSpeed 5 and a 0.02 s tick, t is 0.1: a tenth of the gap closes. The clamp stops a
  // long tick from overshooting.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * lerpSpeed);
  const engine::Vec3 current = transform()->position();
  transform()->SetPosition(current + (FollowPosition() - current) * t);
}
