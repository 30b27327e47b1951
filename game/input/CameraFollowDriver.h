#pragma once
// CameraFollowDriver: moves `cameraTrans` (its own transform unless set) towards `followTarget`
// plus `followOffset`, in the engine phase `followMode`. Driven by the engine, not the dispatcher.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/input/CameraFollowMode.h"

class CameraFollowDriver : public engine::MonoBehaviour {
public:
  CameraFollowMode followMode = CameraFollowMode::Update;
  engine::Ref<engine::Transform> cameraTrans;
  engine::Ref<engine::Transform> followTarget;
  engine::Vec3 followOffset{0.0f};
  float followSpeed = 5.0f;

  // Takes the current distance from the target as the offset to keep.
  void GetFollowOffset();

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Update() override { Follow(CameraFollowMode::Update); }
  void FixedUpdate() override { Follow(CameraFollowMode::FixedUpdate); }
  void LateUpdate() override { Follow(CameraFollowMode::LateUpdate); }

private:
  void Follow(CameraFollowMode phase);
};
