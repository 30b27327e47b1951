/*
 * Moves a transform at constant speed in world or local space, with _isLocal choosing the space
 * for both reading and writing.
 */
#include "game/ui/windows/ZuTweenPositionDriver.h"

#include "engine/core/Transform.h"

engine::Vec3 ZuTweenPositionDriver::Current() const {
  return _isLocal ? transform()->localPosition() : transform()->position();
}

ZuTweenPositionDriver* ZuTweenPositionDriver::DoMove(engine::Vec3 target, float duration) {
  // Set before Begin, because Current reads the position in the space this flag names; a stale
  // flag would give a wrong speed.
  _isLocal = false;
  _target = target;
  _speed = Begin(Current(), target, duration);
  return this;
}

ZuTweenPositionDriver* ZuTweenPositionDriver::DoLocalMove(engine::Vec3 target, float duration) {
  _isLocal = true;
  _target = target;
  _speed = Begin(Current(), target, duration);
  return this;
}

void ZuTweenPositionDriver::Update() {
  Advance(Current(), _target, _speed, [this](engine::Vec3 v) {
    if (_isLocal) transform()->SetLocalPosition(v);
    else transform()->SetPosition(v);
  });
}
