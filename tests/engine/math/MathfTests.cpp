/*
 * Checks the scalar helpers for angles, wrapping, stepping, blending, rounding and damping. Most
 * tests run a table of inputs against hand-worked results, with the edge cases in the same table.
 * The damping tests instead step a value through time, feeding each result and the velocity back
 * into the next call, and check properties that must hold at each step.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Shared by the two-argument tests; for Repeat and PingPong, b is the length.
struct BinaryCase {
  float a;
  float b;
  float expected;
};

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
  // Results lie above -180 and up to 180, so a half turn reads as +180 whichever way it was
  // written. From 350 to 10 the plain difference is -340, and adding a full turn gives 20.
  const BinaryCase cases[] = {
      {0, 90, 90},    {0, 270, -90},  {350, 10, 20},    {10, 350, -20}, {0, 180, 180},
      {0, -180, 180}, {1080, 90, 90}, {-720, -45, -45}, {45, 45, 0},    {0, 540, 180},
  };
  for (const BinaryCase& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
  }
}

TEST(Mathf, RepeatWrapsIntoZeroToLength) {
  // Negative input wraps upwards: -1 with length 3 gives 2, where std::fmod would give -1. A zero
  // or negative length gives 0.
  const BinaryCase cases[] = {
      {5, 3, 2},        {-1, 3, 2},         {3, 3, 0},      {0, 3, 0}, {7.5f, 2.5f, 0},
      {-7.5f, 2.5f, 0}, {-0.25f, 1, 0.75f}, {370, 360, 10}, {1, 0, 0}, {1, -2, 0},
  };
  for (const BinaryCase& c : cases) {
    const float r = Mathf::Repeat(c.a, c.b);
    EXPECT_NEAR(r, c.expected, 1e-5f) << "Repeat(" << c.a << ", " << c.b << ")";
    // For a length of zero or less no number is both at least 0 and below the length, so the
    // bounds are checked for positive lengths.
    if (c.b > 0) {
      EXPECT_GE(r, 0.0f);
      EXPECT_LT(r, c.b);
    }
  }
  // A tiny negative t must not round up to length itself.
  EXPECT_LT(Mathf::Repeat(-1e-9f, 360.0f), 360.0f);
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
  // The pattern repeats every two lengths: with length 2, 3 is one step back from the top and
  // reads 1, and -1 mirrors to 1. A zero length gives 0.
  const BinaryCase cases[] = {
      {0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {0.5f, 0, 0},
  };
  for (const BinaryCase& c : cases) { EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << ", " << c.b; }
}

TEST(Mathf, AngleBlendsGoTheShortWay) {
  // The short turn from 350 to 10 is +20, and half of it lands on 360; the result is not wrapped
  // back to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  // The factor clamps to 1 and the turn is -20, so the result is -10 and not the 350 passed in.
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  // The limit of 30 exceeds the 20 left, so the target comes back as given, not as 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

struct MoveCase {
  float current;
  float target;
  float maxDelta;
  float expected;
};

TEST(Mathf, MoveTowardsNeverOvershoots) {
  // In the case from 9.5 to 10 the step of 1 is longer than the 0.5 left, so the result is the
  // target itself.
  const MoveCase cases[] = {
      {0, 10, 3, 3}, {0, 10, 20, 10}, {5, -5, 3, 2}, {1, 1, 0, 1}, {9.5f, 10, 1, 10}, {0, 0, 5, 0},
  };
  for (const MoveCase& c : cases) {
    EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  }
}

TEST(Mathf, LerpClampsAndInverseLerpInverts) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // Descending bounds work too: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
  // Equal bounds would divide by zero; the result is 0 instead.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 2), 0.0f);
}

TEST(Mathf, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so its sign bit must not be consulted.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

struct RoundCase {
  float value;
  int round;
  int floor;
  int ceil;
};

TEST(Mathf, RoundingToIntHalvesToEvenAndSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Converting a float
  // outside the int range, or NaN, is undefined in C++, so large values must stop at the int
  // limits and NaN must give 0.
  const RoundCase cases[] = {
      {0.5f, 0, 0, 1},          {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},           {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1},      {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3},           {2.6f, 3, 2, 3},
      {-2.6f, -3, -3, -2},      {7.0f, 7, 7, 7},     {1e20f, kMax, kMax, kMax}, {-1e20f, kMin, kMin, kMin},
      {std::nanf(""), 0, 0, 0},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
  }
}

TEST(Mathf, ApproximatelyAllowsRelativeRoundingError) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  // Neighbouring floats near 1e6 are 0.0625 apart, so 0.5 is only eight steps; the tolerance has
  // to grow with the values.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
}

struct DampCase {
  float from;
  float to;
  float smoothTime;
  float dt;
};

// Critically damped: the value approaches monotonically, never passes the target, and settles.
TEST(SmoothDamp, ReachesTargetWithoutOvershoot) {
  // The harder rows have a step ten times the smooth time (0.5 against 0.05), a start already on
  // the target, and a smooth time of zero.
  const DampCase cases[] = {
      {0, 10, 0.3f, 1 / 60.0f}, {10, -5, 0.1f, 1 / 30.0f}, {0, 1, 0.05f, 0.5f},
      {0, 100, 1.0f, 0.02f},    {3, 3, 0.2f, 0.1f},        {0, 1, 0.0f, 1 / 60.0f},
  };
  for (const DampCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.smoothTime);
    float value = c.from;
    float velocity = 0;
    // Multiplying by the direction lets one pair of checks serve rising and falling values. From 3
    // to 3 the sign is 1, and the two checks together hold the value at exactly 3.
    const float direction = Mathf::Sign(c.to - c.from);
    // The 0.1 floor still gives the shortest smooth times two seconds to settle.
    for (float t = 0; t < 10 * std::max(c.smoothTime, 0.1f) + 1; t += c.dt) {
      const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.dt);
      ASSERT_GE((next - value) * direction, 0.0f) << "moved away at t = " << t;
      ASSERT_LE((next - c.to) * direction, 0.0f) << "passed the target at t = " << t;
      value = next;
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
  }
}

// Arriving with speed to spare would carry the value past the target; it stops there instead.
TEST(SmoothDamp, FastArrivalStopsAtTheTarget) {
  // The target is 1 away, and at this speed a step of 0.1 would cover about 10. The velocity must
  // end at zero too, or the next call would start off past the target.
  float velocity = 100;
  EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 0.3f, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
  float backwards = -100;
  EXPECT_EQ(Mathf::SmoothDamp(0, -1, backwards, 0.3f, 0.1f), -1.0f);
  EXPECT_EQ(backwards, 0.0f);
}

TEST(SmoothDamp, KeepsUnderMaxSpeed) {
  float value = 0;
  float velocity = 0;
  const float dt = 1 / 60.0f;
  for (int i = 0; i < 120; ++i) {
    const float next = Mathf::SmoothDamp(value, 100, velocity, 0.5f, dt, 5.0f);
    // The 0.1 percent of slack covers float rounding in the subtraction and division.
    EXPECT_LE((next - value) / dt, 5.0f * 1.001f) << "step " << i;
    value = next;
  }
  // 120 steps last 2 seconds, so the cap allows about 10 units; passing 5 shows that the cap slows
  // the motion without stalling it.
  EXPECT_GT(value, 5.0f);
}

TEST(SmoothDamp, ZeroDeltaTimeChangesNothing) {
  float velocity = 3;
  // A velocity found by dividing the move by the time step would be 0 / 0 here, hence the NaN
  // checks.
  EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, 0), 1.0f);
  EXPECT_FALSE(std::isnan(velocity));
  float atRest = 0;
  EXPECT_EQ(Mathf::SmoothDamp(5, 5, atRest, 0.3f, 0), 5.0f);
  EXPECT_FALSE(std::isnan(atRest));
}

}  // namespace
}  // namespace engine
