/*
 * Table tests for three small helpers: the heading between two points, the device class taken from
 * the screen's shape, and a float kept within limits. Each compares results with fixed expected
 * values and needs no running engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/core/DeviceInfo.h"
#include "game/core/FloatRange.h"
#include "game/core/VectorExtend.h"

namespace {

// Angles run from -180 to 180 degrees, measured on the ground plane. From {2, 0, 2} to {3, 5, 3}
// the offsets are 1 in x and 1 in z, giving 45; the 5 in height is ignored. The negative zero rows
// matter because atan2(0, -0.0) is pi, which would turn a point at the same place into a heading
// of 180.
TEST(VectorExtendGetAngle, HeadingFromPlusZTowardsPlusX) {
  const struct {
    engine::Vec3 from;
    engine::Vec3 to;
    float expected;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}, 0.0f},         {{0, 0, 0}, {1, 0, 0}, 90.0f},
      {{0, 0, 0}, {1, 0, -1}, 135.0f},      {{0, 0, 0}, {-1, 0, 0}, -90.0f},
      {{0, 0, 0}, {0, 0, -1}, 180.0f},      {{2, 0, 2}, {3, 5, 3}, 45.0f},  // height plays no part
      {{4, 1, 4}, {4, 9, 4}, 0.0f},                                         // straight above
      {{0, 0, 0}, {0, 0, -0.0f}, 0.0f},                                     // a negative zero is the same place
      {{0, 0, 0}, {-0.0f, 3, -0.0f}, 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(VectorExtend::GetAngle(c.from, c.to), c.expected, 1e-4f) << c.to.z;
}

TEST(DeviceInfoCurrentDevice, ClassifiesByHeightOverWidth) {
  using Type = DeviceInfo::DeviceType;
  const struct {
    int width;
    int height;
    Type expected;
  } cases[] = {
      {1080, 2340, Type::iPhoneX},        // 2.167
      {1080, 1920, Type::Normal},         // 1.778
      {1280, 1600, Type::Ads},            // exactly 1.25
      {1536, 2048, Type::iPad},           // 1.333
      {1000, 1900, Type::AndroidNarrow},  // 1.9
      {1000, 2300, Type::SuperNarrow},    // 2.3
      {1000, 1800, Type::Normal},         // the boundaries belong to no range
      {1000, 2100, Type::Normal},        {1000, 2200, Type::Normal},
      {1000, 1000, Type::Normal},        {1920, 1080, Type::Normal},  // landscape
  };
  for (const auto& c : cases) {
    // CurrentDevice takes no argument and reads the screen, so each row sets the shared resolution
    // first. It stays at the last row's size after the test.
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_EQ(DeviceInfo::CurrentDevice(), c.expected) << c.width << "x" << c.height;
  }
}

TEST(FloatRangeValue, WritesAreClampedToTheRange) {
  // Both limits are themselves allowed values: 10 becomes 3 and -10 becomes -2, while 1.5 lies
  // between them and is stored unchanged.
  FloatRange range{.min = -2.0f, .max = 3.0f, .value = 0.0f};
  range.SetValue(10.0f);
  EXPECT_EQ(range.Value(), 3.0f);
  range.SetValue(-10.0f);
  EXPECT_EQ(range.Value(), -2.0f);
  range.SetValue(1.5f);
  EXPECT_EQ(range.Value(), 1.5f);
}

}  // namespace
