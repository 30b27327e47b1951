/*
 * Computes quadratic curve points and moves a flight on by one frame. The class keeps no state:
 * the caller owns the timer and passes it by reference, so each flight needs its own timer,
 * starting at 0, and a middle point that stays fixed from frame to frame.
 */
#include "game/ui/windows/BezierPath.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Random.h"

engine::Vec3 BezierPath::GetBezierPos(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end) {
  const float u = 1.0f - t;
  return u * u * start + 2.0f * t * u * center + t * t * end;
}

engine::Vec3 BezierPath::MiddlePoint(engine::Vec3 center, engine::RenderMode mode, int typeIndex) {
  engine::Random& random = engine::Random::Shared();
  // The same offset is scaled to the canvas: a dx of 1.5 moves the point by 1.5 on a camera canvas
  // and by 150 on the others.
  const float unit = mode == engine::RenderMode::ScreenSpaceCamera ? 1.0f : 100.0f;
  float dx = 0.0f;
  float dy = 0.0f;
  switch (typeIndex) {
    case 1:
      dx = random.Range(-1.5f, 1.5f);
      dy = static_cast<float>(random.Range(-2, 0));
      break;
    case 2:
      dx = static_cast<float>(random.Range(3, -3));
      dy = static_cast<float>(random.Range(-3, 0));
      break;
    case 3:
      dx = static_cast<float>(random.Range(6, -6));
      dy = static_cast<float>(random.Range(-3, 3));
      break;
    case 4:
      dx = static_cast<float>(random.Range(6, -6));
      dy = static_cast<float>(random.Range(-3, 0));
      break;
    case 5:
      dx = static_cast<float>(random.Range(7, -6));
      dy = static_cast<float>(random.Range(-8, 0));
      break;
    default: break;
  }
  return {center.x + unit * dx, center.y + unit * dy, center.z};
}

bool BezierPath::Step(float& tweenTimer, float tweenDuration, int index, float accelerate, engine::Vec3 startPos,
                      engine::Vec3 midPos, engine::Vec3 target, engine::Vec3& position) {
  // A duration of 0 would divide by zero; t = 1 puts the whole weight on the target instead.
  const float t = tweenDuration > 0.0f ? tweenTimer / tweenDuration : 1.0f;
  position = GetBezierPos(t, startPos, midPos, target);
  // With accelerate at -1, index 5 gets a factor of 1.5 and covers a 1 s flight in about 0.67 s,
  // while index 0 takes the full second.
  const float speed = accelerate == -1.0f ? 1.0f + 0.1f * static_cast<float>(index) : accelerate;
  tweenTimer = std::clamp(tweenTimer + engine::Time::deltaTime() * speed, 0.0f, std::max(tweenDuration, 0.0f));
  return tweenTimer >= tweenDuration;
}
