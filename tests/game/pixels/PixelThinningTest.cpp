/*
 * Tests PixelThinning::Survivors in two ways. One test runs it over the clouds built by Clouds()
 * and compares the result with LiteralSurvivors, the reference pass from the test support. The
 * other uses four points on a line whose survivors can be worked out by hand. Results are lists of
 * indices into the input and are compared as whole vectors, so a wrong order fails as well as a
 * wrong choice.
 */
#include "game/pixels/PixelThinning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/Random.h"
#include "tests/support/LiteralThinning.h"

namespace {

using engine::Vec3;

struct Cloud {
  const char* name;
  std::vector<Vec3> points;
  float distance;
};

std::vector<Vec3> RandomCloud(std::uint64_t seed, int n, float extent) {
  engine::Random random(seed);
  std::vector<Vec3> points;
  for (int i = 0; i < n; ++i)
    points.emplace_back(random.Range(-extent, extent), random.Range(-extent, extent), random.Range(-extent, extent));
  return points;
}

std::vector<Cloud> Clouds() {
  std::vector<Cloud> clouds;
  clouds.push_back({"dense", RandomCloud(1, 3000, 1.0f), 0.1f});
  clouds.push_back({"sparse", RandomCloud(2, 3000, 50.0f), 0.5f});
  clouds.push_back({"far from the origin",
                    [] {
                      // At z near 100000 neighbouring floats are 1/128, about 0.008, apart, so
                      // these coordinates are coarsely rounded compared with the 0.2 distance.
                      std::vector<Vec3> p = RandomCloud(3, 2000, 2.0f);
                      for (Vec3& v : p) v += Vec3(12345.0f, -6789.0f, 1.0e5f);
                      return p;
                    }(),
                    0.2f});
  // Duplicates, some exactly repeated, in shuffled order.
  std::vector<Vec3> duplicates = RandomCloud(4, 500, 3.0f);
  engine::Random pick(5);
  // push_back may take a reference to an element of its own vector, even when it has to
  // reallocate.
  for (int i = 0; i < 1500; ++i) duplicates.push_back(duplicates[static_cast<std::size_t>(pick.Range(0, 500))]);
  clouds.push_back({"duplicates, distance 0", duplicates, 0.0f});
  clouds.push_back({"duplicates", duplicates, 0.3f});
  // A lattice whose spacing is exactly the distance: neighbours sit exactly at the threshold.
  std::vector<Vec3> lattice;
  // 0.25 is a power of two, so the products are exact and neighbours differ by 0.25 without
  // rounding.
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 12; ++y)
      for (int z = 0; z < 12; ++z) lattice.emplace_back(0.25f * x, 0.25f * y, 0.25f * z);
  clouds.push_back({"at the threshold", lattice, 0.25f});
  clouds.push_back({"just below the threshold", lattice, std::nextafter(0.25f, 0.0f)});
  // Cell-boundary cases: pairs straddling multiples of the distance.
  std::vector<Vec3> straddling;
  for (int i = 0; i < 400; ++i) {
    const float x = 0.1f * static_cast<float>(i);
    straddling.emplace_back(x, 0, 0);
    // For i = 0 this gives the smallest negative float, which floors to cell -1 while x itself is
    // in cell 0.
    straddling.emplace_back(std::nextafter(x, -1.0f), 0.1f, 0);
  }
  clouds.push_back({"straddling cells", straddling, 0.1f});
  std::vector<Vec3> odd = RandomCloud(6, 300, 1.0f);
  const float inf = std::numeric_limits<float>::infinity();
  odd.insert(odd.begin() + 10, Vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
  // Two equal infinities subtract to NaN, so their distance fails every ordered comparison.
  odd.insert(odd.begin() + 20, Vec3(inf, 0, 0));
  odd.insert(odd.begin() + 30, Vec3(inf, 0, 0));
  // Squaring 1e30 overflows a float to infinity.
  odd.insert(odd.begin() + 40, Vec3(1e30f, 1e30f, -1e30f));
  clouds.push_back({"non-finite and huge points", odd, 0.2f});
  clouds.push_back({"negative distance", RandomCloud(7, 200, 1.0f), -1.0f});
  return clouds;
}

TEST(PixelThinning, TheGridKeepsExactlyThePointsTheLiteralPassKeepsInTheSameOrder) {
  for (const Cloud& cloud : Clouds()) {
    SCOPED_TRACE(cloud.name);
    const std::vector<int> literal = engine::test::LiteralSurvivors(cloud.points, cloud.distance);
    EXPECT_EQ(PixelThinning::Survivors(cloud.points, cloud.distance), literal);
  }
}

TEST(PixelThinning, EarlierPointsAlwaysStayAndTheThresholdIsInclusive) {
  const std::vector<Vec3> points{{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}};
  // Point 1 is exactly 0.5 from point 0 and goes. Point 2 stays because a dropped point removes
  // nothing, and point 3 then falls to point 2.
  EXPECT_EQ(PixelThinning::Survivors(points, 0.5f), (std::vector<int>{0, 2}));
  EXPECT_EQ(PixelThinning::Survivors(points, 0.49f), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(PixelThinning::Survivors(points, 1.0f), (std::vector<int>{0, 3}));
}

}  // namespace
