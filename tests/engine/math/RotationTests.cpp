/*
 * Checks the rotation helpers and pins the convention they share: angles in degrees, +z forward,
 * +y up, and Euler turns applied about z, then x, then y. Results are judged by where they send
 * known vectors or by the angle between two rotations, because one rotation can be written as q or
 * -q and as several Euler triples. Poles, zero vectors and opposite directions get their own
 * cases, since the usual formulas break down there.
 */
#include "engine/math/Math.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using test::EulerNear;
using test::SameRotation;
using test::VecNear;

struct EulerTurnCase {
  Vec3 euler;
  Vec3 input;
  Vec3 expected;
};

// Each case tells z-x-y apart from the other orders: the turns do not commute on these inputs.
TEST(EulerToQuat, AppliesZThenXThenY) {
  // Trace of {90, 90, 90} on right: the z turn takes it to up, the x turn takes up to forward, and
  // the y turn takes forward back to right.
  const EulerTurnCase cases[] = {
      {{0, 90, 0}, kVecForward, kVecRight},  {{90, 0, 0}, kVecForward, kVecDown},
      {{-90, 0, 0}, kVecForward, kVecUp},    {{0, 0, 90}, kVecRight, kVecUp},
      {{90, 90, 0}, kVecForward, kVecDown},  {{0, 90, 90}, kVecRight, kVecUp},
      {{90, 90, 90}, kVecForward, kVecDown}, {{90, 90, 90}, kVecRight, kVecRight},
      {{90, 0, 90}, kVecRight, kVecForward},
  };
  for (const EulerTurnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    EXPECT_TRUE(VecNear(EulerToQuat(c.euler) * c.input, c.expected));
  }
}

struct EulerReadCase {
  Vec3 in;
  Vec3 out;
};

TEST(QuatToEuler, ReadsBackInZeroTo360) {
  // Each angle is brought into one turn: -30 reads 330 and 725 reads 5. The tiny negative y must
  // read near 0, because adding 360 to it in float rounds to 360 itself, which is out of range.
  const EulerReadCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{370, 720, 725}, {10, 0, 5}},
      {{0, 360, 0}, {0, 0, 0}},
      {{0, -0.00001f, 0}, {0, 0, 0}},
      // Past the pole the same rotation reads with x folded back and y, z half a turn on.
      {{120, 0, 0}, {60, 180, 180}},
      {{200, 10, 20}, {340, 190, 200}},
  };
  for (const EulerReadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
    const Quat q = EulerToQuat(c.in);
    const Vec3 e = QuatToEuler(q);
    for (int i = 0; i < 3; ++i) {
      // Checked apart from EulerNear, which compares modulo 360 and would accept 360 for 0.
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
    EXPECT_TRUE(EulerNear(e, c.out));
    EXPECT_TRUE(SameRotation(EulerToQuat(e), q));
  }
}

TEST(QuatToEuler, RoundTripsAcrossTheSphere) {
  // The steps are exact in float, so the loops reach 180 and x lands exactly on both poles.
  // Rotations are compared rather than angles, since many of these triples read back as a
  // different but equal one.
  for (float x = -180; x <= 180; x += 22.5f) {
    for (float y = -180; y <= 180; y += 30) {
      for (float z = -180; z <= 180; z += 45) {
        const Quat q = EulerToQuat({x, y, z});
        const Vec3 e = QuatToEuler(q);
        ASSERT_TRUE(SameRotation(EulerToQuat(e), q, 0.02f)) << x << "," << y << "," << z;
      }
    }
  }
}

// At x = ±90 the y and z turns share an axis: z reads 0 and y carries the combined turn.
TEST(QuatToEuler, GimbalLockPutsTheTurnInY) {
  // At x = 90 the combined turn is y - z: 30 - 20 = 10, and 0 - 45 reads as 315. At x = 270 it is
  // y + z: 30 + 20 = 50.
  const EulerReadCase cases[] = {
      {{90, 30, 20}, {90, 10, 0}},
      {{90, 0, 45}, {90, 315, 0}},
      {{270, 30, 20}, {270, 50, 0}},
      {{-90, 10, 0}, {270, 10, 0}},
      // Within a hair of the pole float noise would pick the split; it reads as at the pole.
      {{89.999f, 40, 25}, {89.999f, 15, 0}},
  };
  for (const EulerReadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
    const Vec3 e = QuatToEuler(EulerToQuat(c.in));
    EXPECT_TRUE(EulerNear(e, c.out, 0.01f));
    EXPECT_TRUE(SameRotation(EulerToQuat(e), EulerToQuat(c.in)));
  }
}

TEST(QuatToEuler, StaysAccurateNextToGimbalLock) {
  // Sine is almost flat here: that of 89.99 degrees already rounds to 1 in a float, so x cannot be
  // recovered from its sine alone. Values on both sides of the pole are covered.
  for (const float x : {89.0f, 89.9f, 89.99f, 89.999f, 90.001f, 90.01f, -89.99f, -89.999f}) {
    const Quat q = EulerToQuat({x, 40, 25});
    const Vec3 e = QuatToEuler(q);
    EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z)) << x;
    EXPECT_TRUE(SameRotation(EulerToQuat(e), q, 0.05f)) << x;
  }
}

TEST(QuatToEuler, ToleratesUnnormalisedInput) {
  // Scaling a quaternion does not change the rotation it stands for, so the angles must not change
  // either.
  const Quat q = EulerToQuat({10, 20, 30});
  EXPECT_TRUE(EulerNear(QuatToEuler(q * 3.0f), {10, 20, 30}));
}

TEST(AngleAxis, TurnsByTheRuleOfTheConvention) {
  EXPECT_TRUE(VecNear(AngleAxis(90, kVecUp) * kVecForward, kVecRight));
  // The axis need not have unit length, and a zero axis, which names no direction, gives no turn.
  EXPECT_TRUE(VecNear(AngleAxis(90, {0, 5, 0}) * kVecForward, kVecRight));
  EXPECT_TRUE(SameRotation(AngleAxis(90, kVecZero), kQuatIdentity));
}

// expectedUp is where the rotation should send +y, which differs from up when forward is not
// level.
struct LookCase {
  Vec3 forward;
  Vec3 up;
  Vec3 expectedUp;
};

TEST(LookRotation, TurnsForwardOntoTheDirectionAndKeepsUp) {
  // Forward wins over up: for forward (1, 1, 0) the up direction tilts to the nearest one at a
  // right angle, (-1, 1, 0) scaled to unit length. Forward may have any length, as (0, 0, 5)
  // shows.
  const LookCase cases[] = {
      {kVecForward, kVecUp, kVecUp},     {kVecRight, kVecUp, kVecUp},
      {kVecBack, kVecUp, kVecUp},        {{1, 1, 0}, kVecUp, Vec3(-1, 1, 0) / std::sqrt(2.0f)},
      {{0, 0, 5}, kVecRight, kVecRight}, {{0, 0, 1}, {1, 1, 0}, Vec3(1, 1, 0) / std::sqrt(2.0f)},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    const Quat q = LookRotation(c.forward, c.up);
    EXPECT_TRUE(VecNear(q * kVecForward, glm::normalize(c.forward)));
    EXPECT_TRUE(VecNear(q * kVecUp, c.expectedUp));
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
  }
}

TEST(LookRotation, DegenerateInputStaysFinite) {
  // A zero direction gives no turn.
  EXPECT_TRUE(SameRotation(LookRotation(kVecZero), kQuatIdentity));
  // Looking straight up or down: up is no help, the turn is the shortest one from +z.
  EXPECT_TRUE(VecNear(LookRotation(kVecUp) * kVecForward, kVecUp));
  EXPECT_TRUE(VecNear(LookRotation(kVecDown) * kVecForward, kVecDown));
  // With no usable up vector the forward direction must still be met.
  EXPECT_TRUE(VecNear(LookRotation(kVecRight, kVecZero) * kVecForward, kVecRight));
}

struct FromToCase {
  Vec3 from;
  Vec3 to;
};

TEST(FromToRotation, TurnsFromOntoTo) {
  // For opposite vectors the cross product is zero and names no axis, so one has to be picked; (1,
  // 2, 3) tries this away from the main axes. Lengths are ignored, as the pair of 3 and 7 along z
  // shows.
  const FromToCase cases[] = {
      {kVecForward, kVecRight}, {kVecUp, {1, 1, 1}}, {{0, 0, 3}, {0, 0, 7}},
      {kVecForward, kVecBack},  {kVecUp, kVecDown},  {{1, 2, 3}, {-1, -2, -3}},
  };
  for (const FromToCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from.x << "," << c.from.y << "," << c.from.z);
    const Quat q = FromToRotation(c.from, c.to);
    EXPECT_TRUE(VecNear(q * glm::normalize(c.from), glm::normalize(c.to)));
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
  }
}

TEST(FromToRotation, HalfTurnOfALevelDirectionKeepsUp) {
  // Many half turns take forward to back; the one expected here is about the vertical axis, so up
  // stays up.
  EXPECT_TRUE(VecNear(FromToRotation(kVecForward, kVecBack) * kVecUp, kVecUp));
  EXPECT_TRUE(SameRotation(FromToRotation(kVecZero, kVecUp), kQuatIdentity));
}

TEST(QuatAngle, MeasuresTheTurnBetween) {
  EXPECT_NEAR(QuatAngle(kQuatIdentity, EulerToQuat({0, 90, 0})), 90.0f, 1e-3f);
  // The yaws differ by 340 as numbers, but the short way round through 180 is 20.
  EXPECT_NEAR(QuatAngle(EulerToQuat({0, 170, 0}), EulerToQuat({0, -170, 0})), 20.0f, 1e-3f);
  // q and -q are the same rotation.
  const Quat q = EulerToQuat({10, 20, 30});
  EXPECT_NEAR(QuatAngle(q, -q), 0.0f, 1e-3f);
  // The cosine of half this angle rounds to 1 in a float, so an arccosine would report 0 and miss
  // the tolerance.
  EXPECT_NEAR(QuatAngle(kQuatIdentity, AngleAxis(0.01f, kVecUp)), 0.01f, 1e-4f);
}

TEST(RotateTowards, StepsByAtMostTheLimitAndLandsOnTarget) {
  const Quat target = EulerToQuat({0, 90, 0});
  // 30 degrees done and 60 left add up to the full 90, which places the result on the direct arc
  // and not merely at the right distance.
  EXPECT_NEAR(QuatAngle(kQuatIdentity, RotateTowards(kQuatIdentity, target, 30)), 30.0f, 1e-3f);
  EXPECT_NEAR(QuatAngle(RotateTowards(kQuatIdentity, target, 30), target), 60.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(RotateTowards(kQuatIdentity, target, 200), target));
  // A negative limit leaves the rotation where it is instead of turning it away from the target.
  EXPECT_TRUE(SameRotation(RotateTowards(kQuatIdentity, target, -10), kQuatIdentity));
  // Start and target coincide, so there is no angle to divide the step by.
  EXPECT_TRUE(SameRotation(RotateTowards(target, target, 5), target));
}

TEST(Slerp, ClampsAndTakesTheShortArc) {
  // These yaws lie 20 degrees apart across 180, so the midpoint is 180; blending the plain numbers
  // would give 0. Factors outside 0 to 1 stop at the ends.
  const Quat a = EulerToQuat({0, 170, 0});
  const Quat b = EulerToQuat({0, -170, 0});
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), EulerToQuat({0, 180, 0})));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(Slerp(a, b, -1.0f), a));
}

TEST(TRS, ScalesThenRotatesThenMoves) {
  // Point (0, 0, 1) scales to (0, 0, 4), turns to (4, 0, 0) and moves to (5, 2, 3). The scale
  // differs on each axis so the order shows: turning first would stretch the point by 2 and give x
  // = 3.
  const Mat4 m = TRS({1, 2, 3}, EulerToQuat({0, 90, 0}), {2, 3, 4});
  const Vec4 p = m * Vec4(0, 0, 1, 1);
  EXPECT_TRUE(VecNear(Vec3(p), {1 + 4, 2, 3}));
  const Vec4 q = m * Vec4(0, 1, 0, 1);
  EXPECT_TRUE(VecNear(Vec3(q), {1, 2 + 3, 3}));
}

}  // namespace
}  // namespace engine
