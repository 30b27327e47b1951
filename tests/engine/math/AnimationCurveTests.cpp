/*
 * Checks how a curve is evaluated between its keys, at them and beyond them, and the order in
 * which keys are kept. The expected numbers are worked out by hand from the cubic Hermite form on
 * small curves, so a change to the interpolation or the wrap arithmetic shows as a wrong value.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurve, EmptyIsZeroAndOneKeyIsItsValue) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  AnimationCurve one;
  one.AddKey(2, 7);
  for (const float t : {-5.0f, 2.0f, 9.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
  // A single key spans no time, so looping and bouncing have no period to work with; the key's
  // value must still come back.
  one.SetPreWrapMode(WrapMode::Loop);
  one.SetPostWrapMode(WrapMode::PingPong);
  EXPECT_EQ(one.Evaluate(-5.0f), 7.0f);
  EXPECT_EQ(one.Evaluate(9.0f), 7.0f);
}

TEST(AnimationCurve, LinearEaseAndConstantBetweenKeys) {
  const AnimationCurve linear = AnimationCurve::Linear(1, 0, 3, 10);
  // s = (1.5 - 1) / (3 - 1) = 0.25, which gives 2.5 of the rise of 10.
  EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 2.5f);
  EXPECT_FLOAT_EQ(linear.Evaluate(2), 5.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(3), 10.0f);
  // Smoothstep: 3s^2 - 2s^3.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 0.84375f);
  const AnimationCurve flat = AnimationCurve::Constant(0, 1, 3);
  for (const float t : {-1.0f, 0.3f, 1.0f, 4.0f}) EXPECT_EQ(flat.Evaluate(t), 3.0f);
  // Both ends share one time, so the slope would be 0 / 0; the value 4 must come back rather than
  // NaN.
  EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 4).Evaluate(1), 4.0f);
}

TEST(AnimationCurve, HermiteUsesOutTangentOfLeftAndInTangentOfRight) {
  // Segment of length 2 so the tangents must be scaled by it.
  AnimationCurve curve({{0, 0, 99, 1}, {2, 0, -1, 99}});
  // s = 0.5: h10 = 0.125, h11 = -0.125; each tangent term is scaled by the length 2.
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.125f * 2 * 1 + -0.125f * 2 * -1);
  // At the ends both tangent terms vanish, so only the key values count.
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.0f);
}

TEST(AnimationCurve, KeysStaySortedByTime) {
  AnimationCurve curve;
  // AddKey returns the index where the key lands: 2 starts at 0, time 0 goes in front of it, and
  // time 1 lands between them.
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[2].value, 20.0f);
  const AnimationCurve fromList({{3, 1}, {1, 5}, {2, 3}});
  EXPECT_EQ(fromList.keys().front().time, 1.0f);
  EXPECT_EQ(fromList.keys().back().time, 3.0f);
}

TEST(AnimationCurve, KeysAtOneTimeMakeAStep) {
  const AnimationCurve step({{0, 0}, {1, 0}, {1, 5}, {2, 5}});
  EXPECT_NEAR(step.Evaluate(0.999f), 0.0f, 1e-6f);
  // Exactly at the shared time the later of the two keys wins.
  EXPECT_EQ(step.Evaluate(1), 5.0f);
  EXPECT_EQ(step.Evaluate(1.5f), 5.0f);
}

struct WrapCase {
  WrapMode pre;
  WrapMode post;
  float t;
  float expected;
};

// Linear from (1, 0) to (3, 10): the span starts away from 0 so wrapping must offset by it.
TEST(AnimationCurve, WrapModesBeyondTheKeys) {
  // The span is 2 long. Loop at 0.5 is 0.5 before the start, so it reads 1.5 into the span: time
  // 2.5, value 7.5. PingPong at 5.5 is 4.5 past the start; a full bounce takes 4, so it reads 0.5
  // in: value 2.5. Cases with t on the clamped side show that each side follows its own mode.
  const WrapCase cases[] = {
      {WrapMode::Clamp, WrapMode::Clamp, 0, 0},          {WrapMode::Clamp, WrapMode::Clamp, 7, 10},
      {WrapMode::Loop, WrapMode::Clamp, 0.5f, 7.5f},     {WrapMode::Loop, WrapMode::Clamp, 7, 10},
      {WrapMode::Clamp, WrapMode::Loop, 4, 5},           {WrapMode::Clamp, WrapMode::Loop, 5.5f, 2.5f},
      {WrapMode::Clamp, WrapMode::Loop, 0, 0},           {WrapMode::Clamp, WrapMode::PingPong, 3.5f, 7.5f},
      {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 2.5f}, {WrapMode::Clamp, WrapMode::PingPong, 6, 5},
      {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 2.5f}, {WrapMode::PingPong, WrapMode::Clamp, -1.5f, 7.5f},
  };
  for (const WrapCase& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 10);
    curve.SetPreWrapMode(c.pre);
    curve.SetPostWrapMode(c.post);
    EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f)
        << "t " << c.t << " pre " << static_cast<int>(c.pre) << " post " << static_cast<int>(c.post);
  }
}

}  // namespace
}  // namespace engine
