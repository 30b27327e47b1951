#pragma once
// Keyframed float curves.

#include <vector>

namespace engine {

// One key of an AnimationCurve: the value at a time and the slopes (value per time) arriving at
// and leaving it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// How a curve reads outside its keys: hold the end value, repeat, or run back and forth.
enum class WrapMode { Clamp, Loop, PingPong };

// A float curve through keys kept sorted by time, cubic Hermite between neighbours (the left key's
// out-tangent, the right key's in-tangent). Two keys at one time make a step: the curve takes the
// later key's value from that time on. No keys evaluates to 0, one key to its value.
class AnimationCurve {
public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // v from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float v);

  float Evaluate(float t) const;

  // Inserts key in time order (after keys of equal time) and returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  // Replaces all keys; they are sorted by time, keeping the order of equal times.
  void SetKeys(std::vector<Keyframe> keys);
  const std::vector<Keyframe>& keys() const { return keys_; }
  // The number of keys.
  int length() const { return static_cast<int>(keys_.size()); }

  WrapMode preWrapMode() const { return preWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  WrapMode postWrapMode() const { return postWrapMode_; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

private:
  // t brought into [first key time, last key time] by the wrap mode of its side.
  float WrapTime(float t) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::Clamp;
  WrapMode postWrapMode_ = WrapMode::Clamp;
};

}  // namespace engine
