// A long campaign's data folder (both part models complete, thousands of stored pixels): the box is
// refilled to the stored count and its cubes ride in their slots on the driving car, read or not
// since the car last moved.
#include <cstddef>
#include <vector>

#include "engine/core/Transform.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/pixels/PixelContainer.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/integration/CampaignTest.h"
#include "tests/support/BigBoxData.h"

namespace campaign_test {
namespace {

constexpr int kCubes = 3000;

// Cubes of the box's bottom layers, far below the top that traps throw from.
std::vector<int> Sample() {
  std::vector<int> sample;
  for (int i = 0; i < kCubes / 2; i += 37) sample.push_back(i);
  return sample;
}

// Whether each sampled cube stands in its slot of the box as the box now stands.
testing::AssertionResult InTheirSlots(const PixelContainer& box, const std::vector<int>& sample) {
  const engine::Transform* t = box.transform();
  for (int i : sample) {
    const engine::Transform* cube = t->GetChild(i);
    if (!cube) return testing::AssertionFailure() << "no cube " << i;
    const auto near = engine::test::VecNear(cube->position(), t->TransformPoint(box.SlotPosition(i)), 1e-3f);
    if (!near) return testing::AssertionFailure() << "cube " << i << ": " << near.message();
  }
  return testing::AssertionSuccess();
}

TEST_F(CampaignTest, AStoredBigBoxIsRefilledAndItsCubesRideInTheirSlots) {
  engine::test::WriteBigBoxData(dir_.path() / "data", kCubes);
  Boot();
  ASSERT_TRUE(RunUntil(GameState::Ready)) << log_->Text();
  PixelContainer* box = PixelCurrencyManager::Instance().Container();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PieceCount(), kCubes);
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), kCubes);
  for (int i = 0; i < 60; ++i) Step();  // past every cube's jump and bounce

  const std::vector<int> sample = Sample();
  const std::vector<int> every{0, 1, 2, 3};
  EXPECT_TRUE(InTheirSlots(*box, sample));
  Bot();
  const engine::Vec3 start = box->transform()->position();
  // Every second of play the sample is read again; the first cubes are read every frame.
  for (int second = 0; second < 4; ++second) {
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      ASSERT_TRUE(InTheirSlots(*box, every));
    }
    EXPECT_TRUE(InTheirSlots(*box, sample)) << "after " << second + 1 << " s";
  }
  EXPECT_EQ(GameManager::State(), GameState::Playing);
  EXPECT_GT(box->transform()->position().z - start.z, 10.0f) << "the car drove on";
  EXPECT_GE(box->PieceCount(), kCubes - 100);
}

}  // namespace
}  // namespace campaign_test
