/*
 * Evaluates a float curve through keyframes. SetKeys and AddKey both leave the keys sorted by
 * time, which the binary search in Evaluate depends on. Evaluate first brings the time into the
 * key range with WrapTime, then blends the two keys around it.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

bool EarlierTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero; a slope of 0 leaves a plain step.
  const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) { return AnimationCurve({{t0, v}, {t1, v}}); }

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierTime);
  return static_cast<int>(std::distance(keys_.begin(), keys_.insert(at, key)));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), EarlierTime);
  keys_ = std::move(keys);
}

// Needs at least one key; Evaluate returns early when there are none.
float AnimationCurve::WrapTime(float t) const {
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  if (t >= first && t <= last) return t;
  const float span = last - first;
  switch (t < first ? preWrapMode_ : postWrapMode_) {
    case WrapMode::Loop: return first + Mathf::Repeat(t - first, span);
    case WrapMode::PingPong: return first + Mathf::PingPong(t - first, span);
    case WrapMode::Clamp: break;
  }
  return Mathf::Clamp(t, first, last);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  t = WrapTime(t);
  // The first key later than t closes the segment (t is at or past the first key now); at or past
  // the last key (or for NaN) hold its value.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{t}, EarlierTime);
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& k0 = *std::prev(next);
  const Keyframe& k1 = *next;
  // Never zero: k0.time <= t < k1.time after the search, even where other keys share a time.
  const float dt = k1.time - k0.time;
  const float s = (t - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time, so dt rescales them to s. At s = 0.5 the values weigh
  // 0.5 each and the tangents 0.125 and -0.125.
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * dt * k0.outTangent +
         (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * dt * k1.inTangent;
}

}  // namespace engine
