/*
 * Declares a driver whose world and local moves share one target and speed, so starting either
 * replaces the other.
 */
#pragma once
// ZuTweenPositionDriver: tweens its object's world or local position.

#include "engine/math/Math.h"
#include "game/ui/windows/ZuTweenDriverBase.h"

class ZuTweenPositionDriver : public ZuTweenDriverBase {
public:
  ZuTweenPositionDriver* DoMove(engine::Vec3 target, float duration);
  ZuTweenPositionDriver* DoLocalMove(engine::Vec3 target, float duration);

protected:
  void Update() override;

private:
  engine::Vec3 Current() const;

  engine::Vec3 _target{0.0f};
  engine::Vec3 _speed{0.0f};
  bool _isLocal = false;
};
