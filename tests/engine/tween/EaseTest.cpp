/*
 * Checks the easing curves in two ways: against known values at chosen times, and for the shared
 * rule that each curve runs from exactly 0 to exactly 1. Both tests call EaseValue directly with a
 * curve and a time as a fraction of the whole. The first catches a wrong formula, the second a
 * curve that would leave a tween slightly off its target.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseSample {
  Ease ease;
  float t;
  float expected;
};

// Expected values worked out by hand from each curve's closed form.
TEST(Ease, ValuesAtSampleTimes) {
  // For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and OutBounce at 0.2 is 7.5625 *
  // 0.04 = 0.3025. The InOut curves are sampled on either side of the middle, where their two
  // halves use different formulas.
  const EaseSample samples[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InOutQuint, 0.75f, 0.984375f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InOutCirc, 0.75f, 0.9330127f},
      {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
      {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.75f, 0.9880306f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InOutExpo, 0.75f, 0.984375f},
  };
  for (const EaseSample& s : samples) {
    // The tolerance leaves room for expected values rounded to seven decimals and for float
    // arithmetic.
    EXPECT_NEAR(EaseValue(s.ease, s.t), s.expected, 2e-6f) << "ease " << static_cast<int>(s.ease) << " at " << s.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  // Relies on InOutExpo being the last enumerator; a curve added after it would not be tested.
  for (int i = 0; i <= static_cast<int>(Ease::InOutExpo); ++i) {
    const Ease ease = static_cast<Ease>(i);
    // Exact on purpose: a plain exponential curve starts at 2^-10, about 0.001, and would fail
    // here.
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "ease " << i;
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "ease " << i;
    // Outside [0, 1] the time is clamped.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "ease " << i;
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "ease " << i;
    // Close to the ends the curves are continuous with the pinned values (circular curves are
    // steep there, hence the short step).
    EXPECT_NEAR(EaseValue(ease, 1e-6f), 0.0f, 5e-3f) << "ease " << i;
    // A circular curve this close to its steep end is off by about sqrt(2e-6) = 0.0014, within the
    // limit; a step of 1e-3 would give 0.045 and fail.
    EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-6f), 1.0f, 5e-3f) << "ease " << i;
  }
}

}  // namespace
}  // namespace engine
