// Whole runs of the shipped game in this process: the bot wins the first level with the tutorial,
// a level lost by a careless player and won on the retry, and paving that completes a car level.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/economy/UpgradeBase.h"
#include "game/economy/UpgradeManager.h"
#include "game/guide/GuideManager.h"
#include "game/pixels/PixelContainer.h"
#include "tests/integration/CampaignTest.h"

namespace campaign_test {
namespace {

using ORLEQ::Manager::GuideManager;
using ORLEQ::Manager::LevelManager;

int UpgradeLevel(UpgradeType type) { return UpgradeManager::Instance().GetUpgrade(type)->level(); }

TEST_F(CampaignTest, TheBotWinsTheFirstLevelThroughTheTutorial) {
  Boot();
  Bot();
  PlayAttempts(1);
  ASSERT_TRUE(RunUntil(GameState::Ready));
  Step();
  const CampaignRecord::Attempt& first = record_.Attempts().front();
  EXPECT_EQ(first.level, 0);
  EXPECT_EQ(first.outcome, "won");
  EXPECT_GE(first.gatesTaken, 1);
  EXPECT_EQ(LevelManager::Instance().Level(), 1);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Level", 0), 1);
  EXPECT_GE(MoneyManager::Instance().Currency(), 100) << "the reward at least";
  EXPECT_EQ(PlayerPrefsHelp::GetInt(GuideManager::GuideIndexKey, 0),
            static_cast<int>(GuideManager::Placed()->Infos().size()))
      << "every tutorial step done";
}

TEST_F(CampaignTest, ALevelLostByDrivingIntoATargetIsWonOnTheRetry) {
  Boot();
  ASSERT_TRUE(RunUntil(GameState::Ready));
  // A careless player: starts, drives straight past the first gates, then slides hard left into the
  // first pixel target, which the starting gun cannot break in time.
  const int f = runtime_->frameCount() + 1;
  const engine::GameObject* tip = engine::GameObject::Find("[UI]/Main/Tip/TipRect");
  ASSERT_NE(tip, nullptr);
  engine::ScriptedInput script;
  script.PointerDown(f, tip->transform()->position().x, tip->transform()->position().y)
      .PointerUp(f + 1)
      .PointerDown(f + 120, 540.0f, 700.0f);
  for (int k = 0; k < 40; ++k) script.PointerMove(f + 121 + k, 540.0f - 12.0f * static_cast<float>(k + 1), 700.0f);
  runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(script)));
  ASSERT_TRUE(RunUntil(GameState::Playing, 60)) << log_->Text();
  ASSERT_TRUE(RunUntil(GameState::Fail, 60 * 30)) << "driving into the target loses the run";
  Step();
  ASSERT_EQ(record_.Lost(), 1);

  Bot();
  PlayAttempts(2);
  ASSERT_EQ(record_.Attempts().size(), 2u);
  EXPECT_EQ(record_.Attempts()[0].outcome, "lost");
  EXPECT_EQ(record_.Attempts()[1].level, 0) << "the same level again";
  EXPECT_EQ(record_.Attempts()[1].outcome, "won");
}

TEST_F(CampaignTest, PavingAtTheUpgradeStopCompletesACarLevel) {
  Boot();
  // Enough carried pixels for the car's next level; the box is refilled from the stored balance.
  PlayerPrefsHelp::Save(PixelCurrencyManager::CurrencyKey, 900);
  Bot();
  PlayAttempts(1);
  const CampaignRecord::Attempt& first = record_.Attempts().front();
  EXPECT_EQ(first.outcome, "won");
  EXPECT_EQ(UpgradeLevel(UpgradeType::Pixel_Car), 2);
  EXPECT_GE(first.pixelsPaved, 800);
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), PixelCurrencyManager::Instance().Container()->PieceCount());
}

}  // namespace
}  // namespace campaign_test
