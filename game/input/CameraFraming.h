#pragma once
// CameraFraming: keeps a box around `target` on screen by widening the camera's view. The view is
// never narrower than the camera's own field of view, taken before the first tick, and never wider
// than `maxFieldOfView`. The run and the upgrade stop's close view frame the car at the authored
// view; the swings between them pass over the car, where only a wider view keeps it in sight.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/input/CameraBehaviour.h"

namespace engine {
class Camera;
}

class CameraFraming : public CameraBehaviour {
public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 center{0.0f};  // the box, in the target's axes (unscaled)
  engine::Vec3 size{1.0f};
  float margin = 0.1f;  // share of the half screen kept free around the box
  float maxFieldOfView = 120.0f;

  // The vertical field of view, in degrees, that frames the box from the camera's pose.
  float NeededFieldOfView() const;
  float baseFieldOfView() const { return baseFieldOfView_; }

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;

private:
  void CaptureBase();

  float baseFieldOfView_ = 60.0f;
  bool captured = false;
};
