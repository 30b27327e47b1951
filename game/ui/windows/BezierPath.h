#pragma once
// BezierPath: the quadratic curves every flying icon follows, the random middle points they curve
// through, and one frame of a flight — shared by the window's icons and the coin package's coins.

#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"

class BezierPath {
public:
  // B(t) = (1 - t)² start + 2t(1 - t) center + t² end.
  static engine::Vec3 GetBezierPos(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end);

  // A random middle point around `center` for a path type (1..5; any other is `center` itself).
  // Offsets are world units on a camera canvas and 100 times larger on the others.
  static engine::Vec3 MiddlePoint(engine::Vec3 center, engine::RenderMode mode, int typeIndex);

  // One frame of a flight: writes the curve point of the current timer to `position`, then
  // advances the timer by the frame time times the speed factor (1 + 0.1 index when `accelerate`
  // is -1). True on the frame the timer reaches the duration; a duration of 0 lands at once.
  static bool Step(float& tweenTimer, float tweenDuration, int index, float accelerate, engine::Vec3 startPos,
                   engine::Vec3 midPos, engine::Vec3 target, engine::Vec3& position);
};
