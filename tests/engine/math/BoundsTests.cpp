/*
 * Pins boxes stored as a center and half sizes, and 2D rectangles stored as a corner and a size.
 * The box tests share a fixture, which GoogleTest builds anew for each test, so growing the box in
 * one leaves the others alone. The two containment rules differ: a box counts its faces as inside,
 * while a rectangle leaves out its far edges.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class BoundsTest : public testing::Test {
protected:
  // The box from (-1, 0, 2) to (3, 2, 4).
  Bounds box{{1, 1, 3}, {2, 1, 1}};
};

TEST_F(BoundsTest, CornersAndSize) {
  // Extents are half sizes: on x, 1 - 2 = -1 and 1 + 2 = 3, which makes the full size 4.
  EXPECT_EQ(box.min(), Vec3(-1, 0, 2));
  EXPECT_EQ(box.max(), Vec3(3, 2, 4));
  EXPECT_EQ(box.size(), Vec3(4, 2, 2));
  Bounds b;
  // The corners come swapped, so SetMinMax must order them per axis; otherwise the extents would
  // turn out negative.
  b.SetMinMax({3, 2, 4}, {-1, 0, 2});
  EXPECT_EQ(b.center, box.center);
  EXPECT_EQ(b.extents, box.extents);
}

TEST_F(BoundsTest, EncapsulateGrowsJustEnough) {
  box.Encapsulate(Vec3(0, 5, 3));
  EXPECT_EQ(box.min(), Vec3(-1, 0, 2));
  EXPECT_EQ(box.max(), Vec3(3, 5, 4));
  box.Encapsulate(Vec3(1, 1, 3));
  EXPECT_EQ(box.max(), Vec3(3, 5, 4));
  Bounds other;
  // This box is flat in y and z, yet its x of -4 and z of 1 must still move the minimum.
  other.SetMinMax({-4, 1, 1}, {0, 1, 1});
  box.Encapsulate(other);
  EXPECT_EQ(box.min(), Vec3(-4, 0, 1));
  EXPECT_EQ(box.max(), Vec3(3, 5, 4));
}

TEST_F(BoundsTest, ContainsCountsFacesAsInside) {
  EXPECT_TRUE(box.Contains({1, 1, 3}));
  EXPECT_TRUE(box.Contains({3, 2, 4}));
  EXPECT_TRUE(box.Contains({-1, 0, 3}));
  EXPECT_FALSE(box.Contains({3.01f, 1, 3}));
  EXPECT_FALSE(box.Contains({1, -0.01f, 3}));
  EXPECT_FALSE(box.Contains({1, 1, 4.5f}));
}

TEST_F(BoundsTest, IntersectsWhenOverlappingOrTouching) {
  Bounds touching;
  touching.SetMinMax({3, 0, 2}, {5, 1, 3});
  EXPECT_TRUE(box.Intersects(touching));
  EXPECT_TRUE(touching.Intersects(box));
  Bounds inside{{1, 1, 3}, {0.1f, 0.1f, 0.1f}};
  EXPECT_TRUE(box.Intersects(inside));
  // Overlaps in x and y and misses by 0.1 in z alone, so a test that skips an axis fails here.
  Bounds apartInZ;
  apartInZ.SetMinMax({0, 0, 4.1f}, {1, 1, 5});
  EXPECT_FALSE(box.Intersects(apartInZ));
  EXPECT_FALSE(apartInZ.Intersects(box));
}

TEST_F(BoundsTest, ClosestPointClampsOntoTheBox) {
  EXPECT_EQ(box.ClosestPoint({1, 1.5f, 3}), Vec3(1, 1.5f, 3));
  // Each axis clamps by itself: x drops to 3, y rises to 0 and z is already within range.
  EXPECT_EQ(box.ClosestPoint({10, -10, 3}), Vec3(3, 0, 3));
  EXPECT_EQ(box.ClosestPoint({-5, 1, 9}), Vec3(-1, 1, 4));
}

TEST(Rect, ContainsFromMinEdgesUpToMaxEdges) {
  const Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), Vec2(25, 40));
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
  EXPECT_FALSE(r.Contains({40, 30}));
  EXPECT_FALSE(r.Contains({20, 60}));
  EXPECT_FALSE(r.Contains({9.9f, 30}));
  // A negative size runs backwards from the corner: x covers 10 to 40 and y covers 20 to 60.
  const Rect flipped{40, 60, -30, -40};
  EXPECT_TRUE(flipped.Contains({25, 40}));
  EXPECT_FALSE(flipped.Contains({5, 40}));
}

}  // namespace
}  // namespace engine
