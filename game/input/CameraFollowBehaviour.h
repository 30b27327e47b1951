#pragma once
// CameraFollowBehaviour: the run camera. While `follow` is on it trails `target` at the offset it
// had before its first tick; the rest pose (offset and local rotation) is kept for the parts that
// take the camera over and bring it back.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/input/CameraBehaviour.h"

class CameraFollowBehaviour : public CameraBehaviour {
public:
  engine::Ref<engine::Transform> target;
  float lerpSpeed = 0.0f;
  bool follow = false;

  // Where the follower brings the camera to rest: the target's position plus the offset.
  engine::Vec3 FollowPosition() const;
  engine::Quat LocalRotation() const { return localRotation; }

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;

private:
  // Takes the rest pose once; a fixed-step tick can come before Start.
  void CaptureRestPose();

  engine::Vec3 offset{0.0f};
  engine::Quat localRotation = engine::kQuatIdentity;
  bool captured = false;
};
