/*
 * Checks the two kinds of target, pixel targets that end the run in Fail and money blocks that pay
 * out and end it in Complete. Most tests instantiate a shipped template and call ReciveDamage or
 * OnTriggerEnter directly, so the numbers do not depend on aim or physics; the last one lets the
 * player really drive. Hit points are set by ResetHp from the base hp and a multiplier, and damage
 * then drives the label, the look and the collider.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/gameplay/AttackPixelItem.h"
#include "game/pixels/PieceTag.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {
namespace {

class TargetTest : public RunTest {
protected:
  void SetUp() override {
    RunTest::SetUp();
    Boot();
  }
  // T cannot be deduced from the arguments, so the caller names the component it expects on the
  // template's root.
  template <class T> static T* Make(const char* path, float z) {
    engine::GameObject* go = Extend::Instantiate(engine::Resources::LoadTemplate(path));
    go->transform()->SetPosition({0, 0, z});
    return go->GetComponent<T>();
  }
  // Reads what the material really holds. This can differ from cullValue, as it does once a target
  // is dead.
  static float Cutoff(const AttackPixelItem* item) {
    return item->dissolveMat->GetFloat(AttackPixelItem::dissolveKey());
  }
};

TEST_F(TargetTest, HitPointsFollowTheMultiplierAndShowTruncated) {
  auto* item = Make<AttackPixelItem>("Prefabs/PixelTarget", 20);
  // 10 × 1.35 is 13.5, and the total is cut to 13. The damage keeps its fraction, so 13 - 1.5
  // leaves 11.5 while the label shows 11.
  item->ResetHp(1.35f);
  EXPECT_EQ(item->TotalHp(), 13.0f);
  EXPECT_EQ(item->hpValueTxt->text(), "13");
  item->ReciveDamage(1.5f);
  EXPECT_EQ(item->hpValueTxt->text(), "11");
  EXPECT_EQ(item->RealHp(), 11.5f);
}

TEST_F(TargetTest, NegativeHitPointsAreOneLineAndTheTemplatesAreKept) {
  engine::GameObject* made = BuildTemplate("NegativeHp.json");
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(
      Logged("NegativeHp.json: /objects/0/components/0/hp: hit points -5 are below 0; the template's 10 are kept"))
      << log_->Text();
  // The value is corrected while the template is built, so the copy starts with 10 and has nothing
  // to report.
  auto* item = Extend::Instantiate(made)->GetComponent<AttackPixelItem>();
  EXPECT_EQ(item->hp, 10.0f);
  EXPECT_EQ(item->hpValueTxt->text(), "10");
  EXPECT_EQ(ErrorCount(), 1) << "a copy is not reported again";
}

TEST_F(TargetTest, APixelTargetDissolvesFromTheTopAndShedsInProportion) {
  auto* item = Make<AttackPixelItem>("Prefabs/PixelTarget", 20);  // hp 10, cut-off range 0 … 3
  EXPECT_FLOAT_EQ(item->cullValue.value, 3.0f);
  // Half of the 10 hit points lowers the cut-off by 0.9, from 3.0 to 2.1, and sheds 6 of the 12
  // cubes.
  item->ReciveDamage(5.0f);
  EXPECT_NEAR(item->cullValue.value, 2.1f, 1e-5f);
  EXPECT_NEAR(Cutoff(item), 2.1f, 1e-5f);
  EXPECT_EQ(Shown(item->pieceTag()), BlockCubes(0) / 2);
  // Only the 5 points left count, so the cut-off falls by another 0.9 to 1.2. Damage alone
  // therefore never brings it to 0; the material is set to 0 separately on death.
  item->ReciveDamage(50.0f);  // more than it has left
  EXPECT_EQ(item->RealHp(), 0.0f);
  EXPECT_EQ(item->hpValueTxt->text(), "0");
  EXPECT_NEAR(item->cullValue.value, 1.2f, 1e-5f) << "the killing hit's cut-off";
  EXPECT_EQ(Cutoff(item), 0.0f) << "dead: cut to its lowest";
  EXPECT_EQ(Shown(item->pieceTag()), BlockCubes(0)) << "every remaining cube shed";
  EXPECT_FALSE(item->collider->enabled()) << "can be driven through and shot through";
  EXPECT_FALSE(item->render->activeSelf());
  EXPECT_FALSE(item->hpValueTxt->gameObject()->activeSelf());

  item->ResetState();
  EXPECT_TRUE(item->collider->enabled());
  EXPECT_TRUE(item->render->activeSelf());
  EXPECT_EQ(Cutoff(item), 3.0f);
  EXPECT_EQ(item->dissolveMat->GetColor(AttackPixelItem::colorKey()), engine::Color(4, 4, 4, 4));
  EXPECT_EQ(Shown(item->pieceTag()), 0) << "the shed cubes are forgotten";
}

TEST_F(TargetTest, AHitFlashesTheTargetRedThenBackToItsLight) {
  auto* item = Make<AttackPixelItem>("Prefabs/PixelTarget", 20);
  item->ReciveDamage(1.0f);
  bool red = false;
  // The red is looked for in every frame because it shows only briefly; the 20 frames also give
  // the flash and the punch time to end before the final checks.
  for (int i = 0; i < 20; ++i) {
    Step();
    red = red || item->dissolveMat->GetColor(AttackPixelItem::colorKey()) == engine::Color(2.6f, 0, 0, 2.6f);
  }
  EXPECT_TRUE(red);
  EXPECT_EQ(item->dissolveMat->GetColor(AttackPixelItem::colorKey()), engine::Color(4, 4, 4, 4));
  EXPECT_EQ(item->render->transform()->localScale(), engine::Vec3(2.4f, 3, 1.2f)) << "the punch ends where it began";
}

TEST_F(TargetTest, AMoneyBlockSinksAndPaysItsBaseHitPointsTimesIncome) {
  // Raised first, so that the payout is checked at an upgraded income level.
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Income)->Upgrade();
  const float income = UpgradeManager::Instance().GetUpgradeValue(UpgradeType::Income);
  auto* block = Make<AttackMoneyItem>("Prefabs/MoneyBlock", 20);  // hp 40
  block->ResetState();
  block->ResetHp(2.0f);
  // Has to follow ResetState, which turns the collider off.
  block->EnableCollider();
  const int money = MoneyManager::Instance().Currency();
  // The multiplier makes 80 hit points of the 40, so 20 damage takes a quarter and the height
  // drops to 0.75. Measured against the base 40 it would be 0.5.
  block->ReciveDamage(20.0f);
  EXPECT_NEAR(block->render->transform()->localScale().y, 0.75f, 1e-5f);
  EXPECT_EQ(block->tweens.size(), 1u) << "one colour tween per material";
  block->ReciveDamage(100.0f);
  // The reward uses the base 40 and not the 80 it took to destroy the block, with the fraction of
  // the product dropped.
  EXPECT_EQ(MoneyManager::Instance().Currency(), money + static_cast<int>(40.0f * income))
      << "the multiplier does not raise the reward";
  EXPECT_FALSE(block->collider->enabled());
  block->ResetState();
  EXPECT_EQ(block->render->transform()->localScale(), engine::kVecOne);
  EXPECT_FALSE(block->collider->enabled()) << "off again until the stop is passed";
}

TEST_F(TargetTest, DrivingIntoATargetEndsTheRunAndOtherTouchesDoNothing) {
  auto* pixel = Make<AttackPixelItem>("Prefabs/PixelTarget", 20);
  auto* money = Make<AttackMoneyItem>("Prefabs/MoneyBlock", 30);
  engine::GameObject* other = engine::GameObject::Create("Cube");
  auto* cube = other->AddComponent<engine::BoxCollider>();
  auto* playerBody = Player::Instance()->GetComponent<engine::BoxCollider>();
  Switch(GameState::Playing);
  // The handlers are called by hand with no frame in between, so the positions 20 and 30 play no
  // part.
  pixel->OnTriggerEnter(cube);
  money->OnTriggerEnter(cube);
  EXPECT_EQ(GameManager::State(), GameState::Playing);
  pixel->OnTriggerEnter(playerBody);
  EXPECT_EQ(GameManager::State(), GameState::Fail);
  // The first crash left the game in Fail; going back to Playing lets the money block's own result
  // show.
  Switch(GameState::Playing);
  money->OnTriggerEnter(playerBody);
  EXPECT_EQ(GameManager::State(), GameState::Complete);
}

TEST_F(TargetTest, TheRunnerDrivesThroughAMoneyBlockUntilItIsEnabled) {
  Place("Level.json");  // for the ground
  auto* first = Make<AttackMoneyItem>("Prefabs/MoneyBlock", 4);
  auto* second = Make<AttackMoneyItem>("Prefabs/MoneyBlock", 12);
  first->ResetState();
  second->ResetState();
  second->EnableCollider();
  // Far more than the gun can shoot away in 120 frames, so the block still stands when the player
  // arrives. ResetHp must follow, since it derives the current hit points from hp.
  second->hp = 1e6f;
  second->ResetHp(1);
  Switch(GameState::Playing);
  for (int i = 0; i < 120 && GameManager::State() == GameState::Playing; ++i) Step();
  EXPECT_EQ(GameManager::State(), GameState::Complete);
  // 8 lies between the blocks at 4 and 12, so passing it proves that the first block did not stop
  // the run.
  EXPECT_GT(Player::Instance()->transform()->position().z, 8.0f) << "drove through the first block";
}

}  // namespace
}  // namespace run_test
