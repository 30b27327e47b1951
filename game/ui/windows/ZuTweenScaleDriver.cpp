/*
 * Advances the transform's local scale each frame from its present value, so outside changes shift
 * the path but not the end value.
 */
#include "game/ui/windows/ZuTweenScaleDriver.h"

#include "engine/core/Transform.h"

ZuTweenScaleDriver* ZuTweenScaleDriver::DoScale(engine::Vec3 target, float duration) {
  _target = target;
  _speed = Begin(transform()->localScale(), target, duration);
  return this;
}

void ZuTweenScaleDriver::Update() {
  Advance(transform()->localScale(), _target, _speed, [this](engine::Vec3 v) { transform()->SetLocalScale(v); });
}
