/*
 * Computes the values that the punch, jump and property tweens write to a transform. Begin stores
 * the start value, which Apply combines with the time on each step, so a step never builds on the
 * result of the one before and no error adds up. Both drivers cast the target to Transform
 * unchecked, so they must be started with a live Transform.
 */
#include "engine/tween/TweenDrivers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

PunchDriver::PunchDriver(Vec3 punch, float duration, int vibrato, float elasticity)
    : punch_(punch),
      swings_(std::max(1, Mathf::RoundToInt(static_cast<float>(vibrato) * duration))),
      elasticity_(Mathf::Clamp01(elasticity)) {}

float PunchDriver::Wave(float t, int swings, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  // A sine with its first crest at full height; the fade is applied from that crest on.
  const float phase = t * static_cast<float>(swings);
  const float swing = std::sin(2.0f * Mathf::kPI * phase);
  // With 3 swings the first crest is at t = 0.25 / 3 = 0.083; the second, at 0.417, is faded to
  // 0.583 / 0.917 = 0.64.
  const float crest = 0.25f / static_cast<float>(swings);
  const float fade = t <= crest ? 1.0f : (1.0f - t) / (1.0f - crest);
  return (swing >= 0.0f ? swing : swing * elasticity) * fade;
}

void PunchDriver::Begin(Object* target) { start_ = static_cast<Transform&>(*target).localScale(); }

void PunchDriver::Apply(Object* target, float t, float /*eased*/) {
  auto& transform = static_cast<Transform&>(*target);
  transform.SetLocalScale(t >= 1.0f ? start_ : start_ + punch_ * Wave(t, swings_, elasticity_));
}

JumpDriver::JumpDriver(Vec3 end, float height, int jumps, bool local)
    : end_(end), height_(height), jumps_(std::max(1, jumps)), local_(local) {}

Vec3 JumpDriver::Read(const Transform& transform) const {
  return local_ ? transform.localPosition() : transform.position();
}

void JumpDriver::Write(Transform& transform, Vec3 position) const {
  if (local_) transform.SetLocalPosition(position);
  else transform.SetPosition(position);
}

void JumpDriver::Begin(Object* target) { start_ = Read(static_cast<Transform&>(*target)); }

void JumpDriver::Apply(Object* target, float t, float eased) {
  auto& transform = static_cast<Transform&>(*target);
  if (t >= 1.0f) {
    Write(transform, end_);
    return;
  }
  // Each hop is a parabola over an equal share of the time, touching the path between hops.
  const float hops = t * static_cast<float>(jumps_);
  const float phase = hops - std::floor(hops);
  Vec3 position = Mix(start_, end_, eased);
  // phase * (1 - phase) peaks at 0.25, hence the 4. With 2 jumps, t = 0.25 gives phase 0.5 and the
  // full height; the ease moves only the path below.
  position.y += height_ * 4.0f * phase * (1.0f - phase);
  Write(transform, position);
}

}  // namespace engine
