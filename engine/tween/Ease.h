#pragma once
// Ease: the shape of a tween's progress over its normalised time.
//
// EaseValue(ease, t) maps time t in [0, 1] to progress; t outside is clamped, and every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1, so a tween that ends lands on its end value. Back
// curves overshoot by the classic 1.70158 factor, elastic ones ring about three times.

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  InExpo,
  OutExpo,
  InOutExpo,  // the last
};

float EaseValue(Ease ease, float t);

}  // namespace engine
