/*
 * Checks the engine's Vec2 and Vec3 helpers with inputs whose results can be worked out by hand:
 * stepping, damping, angles, projection, length limits and blends. The tests share no state, so
 * they can run in any order. Exact equality is kept for results that come out without rounding,
 * such as a reached target or a zero vector; elsewhere a tolerance absorbs float error. Of the
 * helpers tested, SmoothDamp alone carries state from call to call, in the velocity that the
 * caller passes in.
 */
#include "engine/math/Math.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using test::VecNear;

TEST(VectorMoveTowards, StepsAlongTheLineAndStopsAtTarget) {
  const Vec3 target{3, 4, 0};
  // The target is 5 away, so a step of 1 covers a fifth of the way: (3, 4, 0) / 5 = (0.6, 0.8, 0).
  EXPECT_TRUE(VecNear(MoveTowards(kVecZero, target, 1), {0.6f, 0.8f, 0}));
  EXPECT_EQ(MoveTowards(kVecZero, target, 5), target);
  EXPECT_EQ(MoveTowards(kVecZero, target, 10), target);
  // With no distance left there is no direction to divide out; the result must be the target, not
  // NaN.
  EXPECT_EQ(MoveTowards(target, target, 1), target);
  EXPECT_EQ(MoveTowards(Vec2(0, 0), Vec2(0, 2), 5), Vec2(0, 2));
  const Vec2 half = MoveTowards(Vec2(0, 0), Vec2(0, 2), 1);
  EXPECT_FLOAT_EQ(half.y, 1.0f);
}

TEST(VectorSmoothDamp, ReachesTargetWithoutOvershoot) {
  const Vec3 target{4, -2, 7};
  Vec3 value{-3, 5, 0};
  // Must live outside the loop: each call reads the speed left by the call before it.
  Vec3 velocity{0};
  float lastDistance = Distance(value, target);
  for (int i = 0; i < 300; ++i) {
    value = SmoothDamp(value, target, velocity, 0.25f, 1 / 60.0f);
    const float d = Distance(value, target);
    ASSERT_LE(d, lastDistance + 1e-6f) << "step " << i;
    lastDistance = d;
  }
  EXPECT_TRUE(VecNear(value, target, 1e-3f));
  // One huge step ends at the target, not past it.
  Vec3 v{0};
  const Vec3 jump = SmoothDamp(kVecZero, target, v, 0.01f, 5.0f);
  EXPECT_TRUE(VecNear(jump, target, 1e-3f));
  // If the value had passed the target, the difference would point the same way as the target and
  // the product would be positive.
  EXPECT_LE(glm::dot(target, jump - target), 0.0f);
}

TEST(VectorSmoothDamp, FastArrivalStopsAtTheTarget) {
  // Undamped, 100 units per second for 0.1 s would cover 10 units while the target is 1 away.
  // Arrival must also zero the velocity, or the next call would carry the value onwards.
  Vec3 velocity{0, 0, 100};
  EXPECT_EQ(SmoothDamp(kVecZero, kVecForward, velocity, 0.3f, 0.1f), kVecForward);
  EXPECT_EQ(velocity, kVecZero);
}

TEST(VectorSmoothDamp, KeepsUnderMaxSpeed) {
  Vec3 value{0};
  Vec3 velocity{0};
  const float dt = 1 / 60.0f;
  for (int i = 0; i < 60; ++i) {
    const Vec3 next = SmoothDamp(value, {100, 100, 0}, velocity, 0.5f, dt, 3.0f);
    // The limit allows 3 / 60 = 0.05 units a step; the factor 1.001 leaves room for rounding.
    EXPECT_LE(Distance(next, value) / dt, 3.0f * 1.001f) << "step " << i;
    value = next;
  }
}

struct AngleCase {
  Vec3 from;
  Vec3 to;
  float angle;
};

TEST(VectorAngle, IsUnsignedDegrees) {
  // The last row is atan(0.0001) in degrees. The cosine of so small an angle rounds to 1 in float,
  // so an arccosine would give 0 and miss the tolerance.
  const AngleCase cases[] = {
      {kVecRight, kVecUp, 90},    {kVecRight, kVecLeft, 180}, {kVecRight, {2, 0, 0}, 0},
      {kVecRight, {1, 1, 0}, 45}, {kVecZero, kVecUp, 0},      {kVecRight, {1, 1e-4f, 0}, 0.0057296f},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(Angle(c.from, c.to), c.angle, 1e-4f) << c.to.x << "," << c.to.y << "," << c.to.z;
  }
  EXPECT_NEAR(Angle(Vec2(1, 0), Vec2(0, -1)), 90.0f, 1e-4f);
  EXPECT_NEAR(Angle(Vec2(1, 0), Vec2(-1, 0)), 180.0f, 1e-4f);
}

TEST(VectorAngle, SignedAngleFollowsTheTurnAboutAxis) {
  // A positive turn about up takes forward to right.
  EXPECT_NEAR(SignedAngle(kVecForward, kVecRight, kVecUp), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(kVecForward, kVecLeft, kVecUp), -90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(kVecForward, kVecRight, kVecDown), -90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(kVecForward, {1, 0, 1}, kVecUp), 45.0f, 1e-4f);
}

TEST(VectorProjection, SplitsAlongAndAcrossTheNormal) {
  const Vec3 v{3, 4, 5};
  // The normal has length 2 and must not scale the result: dot 8 over squared length 4 gives 2 *
  // (0, 2, 0) = (0, 4, 0).
  EXPECT_TRUE(VecNear(Project(v, {0, 2, 0}), {0, 4, 0}));
  EXPECT_TRUE(VecNear(ProjectOnPlane(v, {0, 2, 0}), {3, 0, 5}));
  // A zero normal gives a zero projection and leaves the vector whole on the plane, so the two
  // parts still add up to it.
  EXPECT_EQ(Project(v, kVecZero), kVecZero);
  EXPECT_EQ(ProjectOnPlane(v, kVecZero), v);
}

TEST(VectorLengths, ClampMagnitudeAndNormalizedHandleZero) {
  EXPECT_TRUE(VecNear(ClampMagnitude({3, 4, 0}, 2), {1.2f, 1.6f, 0}));
  EXPECT_EQ(ClampMagnitude({3, 4, 0}, 10), Vec3(3, 4, 0));
  // A negative limit counts as zero and does not flip the vector.
  EXPECT_EQ(ClampMagnitude({3, 4, 0}, -1), kVecZero);
  EXPECT_EQ(Normalized(kVecZero), kVecZero);
  // The length is about 1.7e-7, short enough to be treated as zero.
  EXPECT_EQ(Normalized(Vec3(1e-7f)), kVecZero);
  EXPECT_TRUE(VecNear(Normalized({0, 0, 9}), kVecForward));
  EXPECT_EQ(Normalized(Vec2(0, 0)), Vec2(0, 0));
  EXPECT_FLOAT_EQ(Distance(Vec2(1, 1), Vec2(4, 5)), 5.0f);
  EXPECT_FLOAT_EQ(Distance(Vec3(1, 1, 1), Vec3(4, 5, 1)), 5.0f);
}

TEST(VectorBlends, LerpClampsAndSlerpTurnsAlongTheArc) {
  EXPECT_EQ(LerpVec(Vec3(0), Vec3(2), 0.5f), Vec3(1));
  EXPECT_EQ(LerpVec(Vec3(0), Vec3(2), 3.0f), Vec3(2));
  EXPECT_EQ(LerpVec(Vec2(0), Vec2(2), -1.0f), Vec2(0));
  // Halfway from +x (length 1) to +z (length 2): 45 degrees round, length 1.5.
  const Vec3 mid = SlerpVec(kVecRight, {0, 0, 2}, 0.5f);
  EXPECT_TRUE(VecNear(mid, Vec3(1, 0, 1) * (1.5f / std::sqrt(2.0f))));
  EXPECT_TRUE(VecNear(SlerpVec(kVecRight, {0, 0, 2}, 4.0f), {0, 0, 2}));
  // Opposite directions still turn (about up) instead of passing through zero.
  EXPECT_TRUE(VecNear(SlerpVec(kVecForward, kVecBack, 0.5f), kVecRight));
  // A zero vector has no direction to turn from, so the result is the plain halfway blend.
  EXPECT_TRUE(VecNear(SlerpVec(kVecZero, kVecUp, 0.5f), {0, 0.5f, 0}));
}

}  // namespace
}  // namespace engine
