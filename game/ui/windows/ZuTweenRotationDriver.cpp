/*
 * Turns an object by moving its three Euler angles at constant speed. The public starters differ
 * only in the space and in the axes they hold, and all go through Start; Update then writes each
 * frame's angles in the same space.
 */
#include "game/ui/windows/ZuTweenRotationDriver.h"

#include "engine/core/Transform.h"

engine::Vec3 ZuTweenRotationDriver::Current() const {
  return _isLocal ? transform()->localEulerAngles() : transform()->eulerAngles();
}

ZuTweenRotationDriver* ZuTweenRotationDriver::Start(bool local, engine::Vec3 target, engine::Vec3 keepMask,
                                                    float duration) {
  _isLocal = local;
  _now = Current();
  // A held axis takes its current angle as target, so its speed is zero. DoEulerY(90, 2) from (10,
  // 350, 0) gets the target (10, 90, 0) and the speed (0, -130, 0): it turns back through 260
  // degrees and not forward through 100.
  for (int i = 0; i < 3; ++i)
    if (keepMask[i] > 0.0f) target[i] = _now[i];
  _target = target;
  _speed = Begin(_now, target, duration);
  return this;
}

ZuTweenRotationDriver* ZuTweenRotationDriver::DoEuler(engine::Vec3 t, float d) { return Start(false, t, {0, 0, 0}, d); }
ZuTweenRotationDriver* ZuTweenRotationDriver::DoEulerX(float t, float d) {
  return Start(false, {t, 0, 0}, {0, 1, 1}, d);
}
ZuTweenRotationDriver* ZuTweenRotationDriver::DoEulerY(float t, float d) {
  return Start(false, {0, t, 0}, {1, 0, 1}, d);
}
ZuTweenRotationDriver* ZuTweenRotationDriver::DoEulerZ(float t, float d) {
  return Start(false, {0, 0, t}, {1, 1, 0}, d);
}
ZuTweenRotationDriver* ZuTweenRotationDriver::DoLocalEuler(engine::Vec3 t, float d) {
  return Start(true, t, {0, 0, 0}, d);
}
ZuTweenRotationDriver* ZuTweenRotationDriver::DoLocalEulerX(float t, float d) {
  return Start(true, {t, 0, 0}, {0, 1, 1}, d);
}
ZuTweenRotationDriver* ZuTweenRotationDriver::DoLocalEulerY(float t, float d) {
  return Start(true, {0, t, 0}, {1, 0, 1}, d);
}
ZuTweenRotationDriver* ZuTweenRotationDriver::DoLocalEulerZ(float t, float d) {
  return Start(true, {0, 0, t}, {1, 1, 0}, d);
}

void ZuTweenRotationDriver::Update() {
  // The last call carries the exact target and comes before the completion action.
  Advance(_now, _target, _speed, [this](engine::Vec3 v) {
    _now = v;
    if (_isLocal) transform()->SetLocalEulerAngles(v);
    else transform()->SetEulerAngles(v);
  });
}
