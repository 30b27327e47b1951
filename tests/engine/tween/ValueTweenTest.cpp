// Value tweens: numbers handed to a step callback, with no target.

#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTest.h"

namespace engine::test {
namespace {

using ValueTweenTest = TweenTest;

TEST_F(ValueTweenTest, IntegersAreRoundedToTheNearestAndEndOnTheTarget) {
  std::vector<int> steps;
  Tweens::To(0, 10, 1.0f, [&](int v) { steps.push_back(v); }).SetEase(Ease::Linear);
  Step(90);
  ASSERT_EQ(steps.size(), 60u);  // one step a frame while it runs
  // Frame k hands over 10 × k/60 rounded: nearest, not truncated.
  EXPECT_EQ(steps[1], 0);   // 0.33
  EXPECT_EQ(steps[3], 1);   // 0.67
  EXPECT_EQ(steps[9], 2);   // 1.67
  EXPECT_EQ(steps[12], 2);  // 2.17
  EXPECT_EQ(steps.back(), 10);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1], steps[i]);
}

TEST_F(ValueTweenTest, CountingDownAndOvershootingWork) {
  std::vector<int> down;
  Tweens::To(120, 100, 0.3f, [&](int v) { down.push_back(v); });
  std::vector<float> values;
  Tweens::To(0.0f, 1.0f, 0.3f, [&](float v) { values.push_back(v); }).SetEase(Ease::OutBack);
  Step(18);
  EXPECT_EQ(down.back(), 100);
  for (std::size_t i = 1; i < down.size(); ++i) EXPECT_GE(down[i - 1], down[i]);
  EXPECT_EQ(values.back(), 1.0f);
  bool overshot = false;
  for (const float v : values) overshot |= v > 1.0f;
  EXPECT_TRUE(overshot);
}

TEST_F(ValueTweenTest, StepCallbacksMayStartTweens) {
  // A count-up that starts a scale on its first step, as a window does for its counters.
  Tween scale;
  int last = 0;
  Tweens::To(0, 120, 0.3f, [&](int v) {
    last = v;
    if (!scale.IsActive()) scale = Tweens::Scale(transform_, Vec3(2.0f), 0.1f);
  });
  Step(18);
  EXPECT_EQ(last, 120);
  EXPECT_EQ(transform_->localScale(), Vec3(2.0f));
}

}  // namespace
}  // namespace engine::test
