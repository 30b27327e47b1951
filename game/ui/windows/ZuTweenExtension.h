#pragma once
// ZuTweenExtension: starts a scale or a fade on an object through its driver, adding the driver
// when the object has none. The completion action of the driver is cleared.

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/ui/windows/ZuTweenColorDriver.h"
#include "game/ui/windows/ZuTweenScaleDriver.h"

class ZuTweenExtension {
public:
  static ZuTweenScaleDriver* ZuTweenDoScale(engine::Transform* originTrans, engine::Vec3 target, float duration);
  static ZuTweenColorDriver* ZuTweenDoFade(engine::Transform* originTrans, float target, float duration);
};
