#pragma once
// The tween drivers: a property blended from its start to an end value, the punch and the jump of
// a transform, and plain values handed to a step callback.
//
// Blends use a·(1−e) + b·e, which gives a at e = 0 and b at e = 1 exactly and follows overshooting
// curves (back, elastic) past both ends. Rotations blend along the shortest arc.

#include <functional>
#include <type_traits>

#include "engine/base/Delegate.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class Transform;

inline float Mix(float a, float b, float e) { return a * (1.0f - e) + b * e; }
inline Vec3 Mix(Vec3 a, Vec3 b, float e) { return a * (1.0f - e) + b * e; }
inline Color Mix(Color a, Color b, float e) {
  return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}
inline Quat Mix(Quat a, Quat b, float e) { return glm::slerp(a, b, e); }

// A value of a Target object read through `get` at the start and written through `set`.
template <class Target, class Value> class PropertyDriver final : public TweenDriver {
public:
  using Getter = std::function<Value(const Target&)>;
  using Setter = std::function<void(Target&, Value)>;

  PropertyDriver(Getter get, Setter set, Value end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void Begin(Object* target) override { start_ = get_(static_cast<Target&>(*target)); }
  void Apply(Object* target, float t, float eased) override {
    set_(static_cast<Target&>(*target), t >= 1.0f ? end_ : Mix(start_, end_, eased));
  }

private:
  Getter get_;
  Setter set_;
  Value start_{};
  Value end_;
};

// Local scale swinging about its start by `punch`: `vibrato` swings per second (at least one over
// the tween), each swing back past the start scaled by `elasticity` (0..1), the amplitude fading
// linearly to nothing. Ends exactly on the start scale. The ease does not apply: a punch is a fixed
// shape in time.
class PunchDriver final : public TweenDriver {
public:
  PunchDriver(Vec3 punch, float duration, int vibrato, float elasticity);
  void Begin(Object* target) override;
  void Apply(Object* target, float t, float eased) override;
  // The punch's factor at time t: starts and ends at 0, reaches 1 on the first swing.
  static float Wave(float t, int swings, float elasticity);

private:
  Vec3 punch_;
  int swings_;
  float elasticity_;
  Vec3 start_{};
};

// A position hopping from its start to `end` in `jumps` parabolic arcs of `height` over the
// straight (eased) path; in world or local space. Ends exactly on `end`.
class JumpDriver final : public TweenDriver {
public:
  JumpDriver(Vec3 end, float height, int jumps, bool local);
  void Begin(Object* target) override;
  void Apply(Object* target, float t, float eased) override;

private:
  Vec3 Read(const Transform& transform) const;
  void Write(Transform& transform, Vec3 position) const;

  Vec3 end_;
  float height_;
  int jumps_;
  bool local_;
  Vec3 start_{};
};

// A number blended from `from` to `to` and handed to `step` at every step. Integers are the blend
// rounded to the nearest (halves to even); the last step always hands over `to` itself.
template <class Value> class ValueDriver final : public TweenDriver {
public:
  ValueDriver(Value from, Value to, Callback<void(Value)> step) : from_(from), to_(to), step_(std::move(step)) {}

  void Begin(Object*) override {}
  void Apply(Object*, float t, float eased) override {
    if (t >= 1.0f) step_(to_);
    else if constexpr (std::is_integral_v<Value>)
      step_(Mathf::RoundToInt(Mix(static_cast<float>(from_), static_cast<float>(to_), eased)));
    else step_(Mix(from_, to_, eased));
  }

private:
  Value from_;
  Value to_;
  Callback<void(Value)> step_;
};

}  // namespace engine
