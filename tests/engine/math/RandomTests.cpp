/*
 * Checks that the generator is repeatable, that its ranges keep their bounds, and that its
 * geometric draws are spread evenly. Fixed seeds make the statistical checks give the same result
 * on each run. Exact bounds are tested with seeds whose first draw is an extreme, since random
 * sampling could hardly be relied on to hit them.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

// Seeds whose first Value() is exactly 0 and exactly 1 (found by search; they pin the generator).
constexpr std::uint64_t kSeedFirstValueZero = 10483741;
constexpr std::uint64_t kSeedFirstValueOne = 6789416;

// Interleaves three kinds of draw, so if one of them consumes a different amount of the sequence,
// what follows shifts as well. The generator is taken by reference and is left advanced for the
// caller.
std::vector<float> Draws(Random& random, int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(static_cast<float>(random.Range(-100, 100)));
    out.push_back(random.Value());
    out.push_back(random.InsideUnitSphere().x);
  }
  return out;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random a(123);
  Random b(123);
  EXPECT_EQ(Draws(a, 200), Draws(b, 200));
  Random c(124);
  Random d(123);
  EXPECT_NE(Draws(c, 20), Draws(d, 20));
}

TEST(Random, SeedRestartsTheSequence) {
  Random random(5);
  const std::vector<float> first = Draws(random, 50);
  // The generator is well into its sequence by now, so seeding has to reset all state that affects
  // later draws.
  random.Seed(5);
  EXPECT_EQ(Draws(random, 50), first);
}

// Fixed output for a fixed seed: the sequence must not depend on platform or compiler.
TEST(Random, SequenceIsPinned) {
  Random random(42);
  const int expected[] = {926, 209, 435, 755, 957};
  for (const int e : expected) EXPECT_EQ(random.Range(0, 1000), e);
  EXPECT_EQ(Random(kSeedFirstValueZero).Value(), 0.0f);
  EXPECT_EQ(Random(kSeedFirstValueOne).Value(), 1.0f);
}

struct IntRangeCase {
  int a;
  int b;
  int lowest;
  int highest;
};

// The second bound is never returned; a first bound above the second counts down towards it.
TEST(Random, IntRangeExcludesTheSecondBound) {
  // Range(6, -6) runs from 6 down to -5, leaving out -6. Equal bounds return that bound, the one
  // case where the second bound can appear.
  const IntRangeCase cases[] = {
      {0, 10, 0, 9},  {6, -6, -5, 6},  {-6, 6, -6, 5}, {3, -3, -2, 3}, {-3, 3, -3, 2}, {-2, 0, -2, -1},
      {7, -6, -5, 7}, {-8, 0, -8, -1}, {5, 6, 5, 5},   {6, 5, 6, 6},   {4, 4, 4, 4},   {-7, -7, -7, -7},
  };
  Random random(99);
  for (const IntRangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    std::set<int> seen;
    // No case has more than 13 possible values, so 2000 draws practically cannot miss one. Lowest,
    // highest and count together prove that the whole range appears.
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(c.a, c.b));
    EXPECT_EQ(*seen.begin(), c.lowest);
    EXPECT_EQ(*seen.rbegin(), c.highest);
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1);
  }
}

TEST(Random, IntRangeHandlesTheWholeIntSpan) {
  Random random(1);
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 2^32 - 1, does not fit in an int, so a plain signed subtraction of
    // the bounds would overflow.
    EXPECT_NE(random.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_NE(random.Range(INT_MAX, INT_MIN), INT_MIN);
  }
}

TEST(Random, FloatRangeIncludesBothBoundsInEitherOrder) {
  // A first value of 0 must give the first bound and 1 the second, bit for bit, even though 0.1
  // and 0.7 have no exact float form.
  EXPECT_EQ(Random(kSeedFirstValueZero).Range(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(Random(kSeedFirstValueOne).Range(0.1f, 0.7f), 0.7f);
  EXPECT_EQ(Random(kSeedFirstValueZero).Range(0.7f, 0.1f), 0.7f);
  EXPECT_EQ(Random(kSeedFirstValueOne).Range(0.7f, 0.1f), 0.1f);
  EXPECT_EQ(Random(kSeedFirstValueOne).Range(-1.5f, -1.5f), -1.5f);

  Random random(7);
  float lowest = 10;
  float highest = -10;
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Range(1.5f, -1.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 1.5f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // The outer 0.1 at either end is a thirtieth of the width of 3, so about 167 of the 5000 draws
  // should fall there.
  EXPECT_LT(lowest, -1.4f);
  EXPECT_GT(highest, 1.4f);
}

TEST(Random, GeometricDrawsStayInTheirShapes) {
  Random random(3);
  // Directions that are spread evenly cancel out. The mean of 4000 of them has a typical length
  // near 1 / sqrt(4000), about 0.016, so the limit of 0.05 leaves room for chance but not for a
  // lean to one side.
  Vec3 sum{0};
  for (int i = 0; i < 4000; ++i) {
    EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f + 1e-6f);
    EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0f + 1e-6f);
    const Vec3 onSphere = random.OnUnitSphere();
    EXPECT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(random.RotationUniform()), 1.0f, 1e-5f);
    sum += onSphere;
  }
  // Spread over the whole sphere, not one side of it.
  EXPECT_LT(glm::length(sum / 4000.0f), 0.05f);
}

TEST(Random, RotationUniformCoversAllDirections) {
  Random random(11);
  Vec3 sum{0};
  // An evenly spread rotation takes a fixed vector to an evenly spread direction, so the same
  // limit on the mean applies.
  for (int i = 0; i < 4000; ++i) sum += random.RotationUniform() * kVecForward;
  EXPECT_LT(glm::length(sum / 4000.0f), 0.05f);
}

TEST(Random, SharedStartsAtSeedZeroAndReseeds) {
  Random reference(0);
  // This holds only while nothing earlier in the process has drawn from the shared generator or
  // reseeded it.
  EXPECT_EQ(Random::Shared().Value(), reference.Value());
  EXPECT_EQ(&Random::Shared(), &Random::Shared());
  Random::Shared().Seed(77);
  Random seventySeven(77);
  EXPECT_EQ(Random::Shared().Range(0, 1000000), seventySeven.Range(0, 1000000));
}

}  // namespace
}  // namespace engine
