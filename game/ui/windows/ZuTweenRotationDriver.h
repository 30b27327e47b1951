#pragma once
// ZuTweenRotationDriver: tweens its object's world or local Euler angles, each component linearly
// from the angle the engine reports (0..360) without wrapping around.

#include "engine/math/Math.h"
#include "game/ui/windows/ZuTweenDriverBase.h"

class ZuTweenRotationDriver : public ZuTweenDriverBase {
public:
  ZuTweenRotationDriver* DoEuler(engine::Vec3 target, float duration);
  ZuTweenRotationDriver* DoEulerX(float target, float duration);
  ZuTweenRotationDriver* DoEulerY(float target, float duration);
  ZuTweenRotationDriver* DoEulerZ(float target, float duration);
  ZuTweenRotationDriver* DoLocalEuler(engine::Vec3 target, float duration);
  ZuTweenRotationDriver* DoLocalEulerX(float target, float duration);
  ZuTweenRotationDriver* DoLocalEulerY(float target, float duration);
  ZuTweenRotationDriver* DoLocalEulerZ(float target, float duration);

protected:
  void Update() override;

private:
  engine::Vec3 Current() const;
  // Starts towards `target`; the axes set in `keepMask` keep their current angles.
  ZuTweenRotationDriver* Start(bool local, engine::Vec3 target, engine::Vec3 keepMask, float duration);

  engine::Vec3 _target{0.0f};
  engine::Vec3 _speed{0.0f};
  bool _isLocal = false;
  // The angles the tween writes; read back from the engine they would come wrapped into 0..360.
  engine::Vec3 _now{0.0f};
};
