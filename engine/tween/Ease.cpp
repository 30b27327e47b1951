/*
 * Turns a tween's normalised time into eased progress with one closed formula per curve. EaseValue
 * answers the two ends itself and passes Curve only times strictly between 0 and 1, so the
 * formulas may be inexact at the ends. In-out curves written as two pieces join at t = 0.5, where
 * both must give 0.5. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve stretches its overshoot so that each half overshoots like a plain back curve.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Radians per unit of 10t: a full sine turn takes 3 units, or 0.3 of the tween.
constexpr float kElasticPeriod = 2.0f * Mathf::kPI / 3.0f;
// The in-out elastic curve rings over half the time per side, so its period is stretched to match.
constexpr float kElasticInOutPeriod = 2.0f * Mathf::kPI / 4.5f;

// In-out form of a power curve: t^n on the first half, mirrored on the second.
float InOutPower(float t, int n) {
  // The factor makes this half end at 0.5: for n = 3, 4 * 0.5^3 = 0.5. There t = 0.25 gives
  // 0.0625, against 0.9375 at t = 0.75.
  if (t < 0.5f) return std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
  return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d; each later one
// shifts t to its own centre, and the constant added is its lowest point, so changing one number
// alone opens a jump between arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InSine: return 1.0f - std::cos(t * Mathf::kPI / 2.0f);
    case Ease::OutSine: return std::sin(t * Mathf::kPI / 2.0f);
    case Ease::InOutSine: return -(std::cos(Mathf::kPI * t) - 1.0f) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc: {
      const float u = t < 0.5f ? 2.0f * t : -2.0f * t + 2.0f;
      const float arc = std::sqrt(1.0f - u * u);
      return t < 0.5f ? (1.0f - arc) / 2.0f : (arc + 1.0f) / 2.0f;
    }
    case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    // The offset 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1.
    case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic: {
      const float ring = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
      return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * ring / 2.0f
                      : std::exp2(-20.0f * t + 10.0f) * ring / 2.0f + 1.0f;
    }
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
  }
  // Reached only by a value outside the enum, which then runs linear.
  return t;
}

}  // namespace

// The negated test also sends a NaN time to 0, so Curve never sees one.
float EaseValue(Ease ease, float t) {
  // The ends are pinned: several curves miss 0 or 1 by a rounding error there (expo by 2^-10).
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

}  // namespace engine
