/*
 * Holds the target and speed of a scale tween; before the first start, the base's zero duration
 * keeps Update from writing.
 */
#pragma once
// ZuTweenScaleDriver: tweens its object's local scale.

#include "engine/math/Math.h"
#include "game/ui/windows/ZuTweenDriverBase.h"

class ZuTweenScaleDriver : public ZuTweenDriverBase {
public:
  ZuTweenScaleDriver* DoScale(engine::Vec3 target, float duration);

protected:
  void Update() override;

private:
  engine::Vec3 _target{1.0f};
  engine::Vec3 _speed{0.0f};
};
