#pragma once
// CameraClickBehaviour: a press on a clickable object clicks every clickable object whose collider
// lies within `radius` of the hit object's pivot (the hit object among them).

#include "game/input/CameraBehaviour.h"

class CameraClickBehaviour : public CameraBehaviour {
public:
  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

private:
  float radius = 0.0f;
};
