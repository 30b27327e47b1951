/*
 * Checks how the gun derives its working values from its record, the bought upgrades and the
 * extras picked up during a run. The fixture gives the gun a record of its own with known numbers,
 * and tests change that record or the extras and then have the values derived again, by
 * ResetValues or by entering Playing. Extras act at once but are also stored, and the stored
 * amounts are what the next derivation uses. Two tests instead load the shipped records by index.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/economy/UpgradeManager.h"
#include "game/pixels/PieceTag.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {
namespace {

using engine::Vec3;

// The tolerance absorbs float error and the three-digit 0.866 used for the square root of 3 over
// 2.
bool Near(Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-3f; }

class GunTest : public RunTest {
protected:
  void SetUp() override {
    RunTest::SetUp();
    Boot();
    // These are the base figures behind the numbers below: 0.3 s between volleys, 1 s of bullet
    // life and one muzzle.
    record_->shootInterval = 0.3f;
    record_->bulletLifeTime = 1.0f;
    record_->damage = 2.0f;
    record_->shootSpeed = 20.0f;
    record_->muzzleCount = 1;
    // The test keeps ownership of the record, and the gun merely refers to it. It has to be
    // assigned before ResetValues, which without an argument derives from the record already set.
    gun().config = record_.get();
    gun().ResetValues();
  }
  Gun& gun() { return PlayerGun(); }
  std::unique_ptr<GunConfig> record_ = std::make_unique<GunConfig>();
};

// Muzzle k of n sits at angle 360k/n from the top, turning towards positive x. With three muzzles
// the second is at 120 degrees, giving (sin 120, cos 120) = (0.866, -0.5).
TEST_F(GunTest, BaseMuzzlesSitOnACircleFromTheTop) {
  record_->muzzleCount = 3;
  record_->muzzleLocalPosition = {0, 0, 0};
  gun().muzzleRadius = 1.0f;
  gun().ResetValues();
  ASSERT_EQ(gun().shootPositions().size(), 3u);
  EXPECT_TRUE(Near(gun().shootPositions()[0], {0, 1, 0}));
  EXPECT_TRUE(Near(gun().shootPositions()[1], {0.866f, -0.5f, 0}));
  EXPECT_TRUE(Near(gun().shootPositions()[2], {-0.866f, -0.5f, 0}));
  EXPECT_TRUE(Near(gun().shootTransform->localPosition(), {0, 0, 0})) << "the anchor takes the record's position";
}

// The argument is a change, not a total. With n extras the range is cut into n + 1 equal parts and
// the ends stay unused: one extra in -30 to 30 points at 0, two point at -10 and 10.
TEST_F(GunTest, ExtraMuzzlesFanStrictlyInsideTheRange) {
  gun().angleRange = {-30.0f, 30.0f, 0.0f};
  const Vec3 anchor = gun().shootTransform->localPosition();
  gun().SetExtraMuzzleCount(1);
  ASSERT_EQ(gun().shootRotations().size(), 1u);
  EXPECT_TRUE(Near(gun().shootRotations()[0], {0, 0, 0}));
  gun().SetExtraMuzzleCount(1);
  ASSERT_EQ(gun().shootRotations().size(), 2u);
  EXPECT_TRUE(Near(gun().shootRotations()[0], {0, -10, 0}));
  EXPECT_TRUE(Near(gun().shootRotations()[1], {0, 10, 0}));
  ASSERT_EQ(gun().shootPositions().size(), 3u);
  EXPECT_TRUE(Near(gun().shootPositions()[2], anchor)) << "extra muzzles start at the anchor";
  gun().SetExtraMuzzleCount(-1);
  EXPECT_EQ(gun().extraMuzzleCount(), 1);
  EXPECT_EQ(gun().shootPositions().size(), 2u);
  // One minus two would be below zero, and the change is refused as a whole: the count stays at 1
  // and is not cut to 0.
  gun().SetExtraMuzzleCount(-2);
  EXPECT_EQ(gun().extraMuzzleCount(), 1) << "never below none";
  EXPECT_EQ(gun().shootPositions().size(), 2u);
}

TEST_F(GunTest, GateExtrasAreClampedAndFoldedInOnEveryReturnToPlaying) {
  const struct {
    float rate;      // interval reduction asked for
    float life;      // life bonus asked for
    float interval;  // in force at once
    float lifeTime;
    float intervalAfter;  // after the next entry to Playing
    float lifeAfter;
  } cases[] = {
      {0.1f, 0.5f, 0.2f, 1.5f, 0.2f, 1.5f},
      {-0.1f, -0.5f, 0.4f, 0.5f, 0.4f, 0.5f},
      {1.0f, -2.0f, 0.1f, 0.1f, 0.1f, 0.1f},        // never below 0.1 s
      {-10.0f, 10.0f, 10.3f, 11.0f, 10.3f, 11.0f},  // no bound the other way
  };
  for (const auto& c : cases) {
    // The stored extras are cleared first and the values derived second, so each row starts from
    // the record's 0.3 s and 1 s instead of the row before.
    gun().ResetExtraValue();
    gun().ResetValues();
    gun().SetExtraShootSpeed(c.rate);
    gun().SetExtraShootDistance(c.life);
    EXPECT_NEAR(gun().shootInterval, c.interval, 1e-5f) << c.rate;
    EXPECT_NEAR(gun().bulletLifeTime, c.lifeTime, 1e-5f) << c.life;
    // Leaving Playing and entering it again derives the values from the stored extras. The results
    // must match those in force at once, or a pause would change the gun.
    Switch(GameState::Pause);
    Switch(GameState::Playing);
    EXPECT_NEAR(gun().shootInterval, c.intervalAfter, 1e-5f) << c.rate;
    EXPECT_NEAR(gun().bulletLifeTime, c.lifeAfter, 1e-5f) << c.life;
  }
  // Two big rate gates: the stored extra stops at the record's interval - 0.1, so one slowing
  // gate is felt at once after the next return.
  gun().ResetExtraValue();
  // The stored reduction stops at 0.3 - 0.1 = 0.2 however much is asked for. The slowing gate
  // brings it to 0.1, so the interval becomes 0.2. Without the cap 1.9 would be stored and the
  // interval would stay at 0.1.
  gun().SetExtraShootSpeed(1.0f);
  gun().SetExtraShootSpeed(1.0f);
  gun().SetExtraShootSpeed(-0.1f);
  Switch(GameState::Pause);
  Switch(GameState::Playing);
  EXPECT_NEAR(gun().shootInterval, 0.2f, 1e-5f);
}

TEST_F(GunTest, TheRunsEndForgetsTheExtrasButKeepsTheValuesUntilTheNextStart) {
  gun().SetExtraMuzzleCount(2);
  gun().SetExtraShootSpeed(0.1f);
  Switch(GameState::Playing);
  // Failing clears the extra count but leaves the muzzle list as it was: one base muzzle plus two
  // extras.
  Switch(GameState::Fail);
  EXPECT_EQ(gun().extraMuzzleCount(), 0);
  EXPECT_EQ(gun().shootPositions().size(), 3u) << "kept until the next start";
  Switch(GameState::Ready);
  Switch(GameState::Playing);
  EXPECT_EQ(gun().shootPositions().size(), 1u);
  EXPECT_NEAR(gun().shootInterval, 0.3f, 1e-5f);
}

TEST_F(GunTest, ValuesAddTheUpgradesToTheRecord) {
  UpgradeManager& upgrades = UpgradeManager::Instance();
  upgrades.GetUpgrade(UpgradeType::Hurt)->Upgrade();
  upgrades.GetUpgrade(UpgradeType::Speed)->Upgrade();
  gun().ResetValues();
  EXPECT_FLOAT_EQ(gun().damage, 2.0f + upgrades.GetUpgradeValue(UpgradeType::Hurt));
  EXPECT_FLOAT_EQ(gun().shootSpeed, 20.0f + upgrades.GetUpgradeValue(UpgradeType::Speed));
  EXPECT_GT(upgrades.GetUpgradeValue(UpgradeType::Hurt), 0.0f);
}

TEST_F(GunTest, TheGunFollowsItsPartsLevelAndKeepsItsRecordWhenOneIsMissing) {
  UpgradeBase* pixelGun = UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Gun);
  pixelGun->Upgrade();
  pixelGun->Upgrade();
  // Two upgrades lead to level 3, so the part starts at level 1, while gun records count from 0.
  // Level 3 therefore selects record 2.
  EXPECT_EQ(pixelGun->level(), 3);
  EXPECT_EQ(Gun::GunLevel(), 2);
  EXPECT_EQ(gun().config.get(), engine::Resources::Load<GunConfig>("Rule/GunConfig 2"));
  EXPECT_EQ(Shown(Player::Instance()->GetTag(PixelPieceTag::Gun)), BlockCubes(2)) << "the gun model rebuilt at index 2";

  // A missing record must leave both the level and the record untouched, so the gun never has a
  // level that disagrees with its values.
  gun().ResetValues(7);
  EXPECT_TRUE(Logged("Gun record \"Rule/GunConfig 7\" is missing; the gun keeps level 2"));
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_EQ(Gun::GunLevel(), 2);
  EXPECT_EQ(gun().config.get(), engine::Resources::Load<GunConfig>("Rule/GunConfig 2"));
}

TEST_F(GunTest, EveryShippedRecordLoads) {
  for (int i = 0; i < 5; ++i) {
    gun().ResetValues(i);
    EXPECT_EQ(Gun::GunLevel(), i);
    EXPECT_GE(gun().config->muzzleCount, 1);
    EXPECT_GE(gun().shootInterval, 0.1f);
  }
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace run_test
