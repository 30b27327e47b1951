// Whole runs of the early shipped levels by the bot, from a fresh folder past the tutorial: it takes
// the gates, breaks a way through the wall across the road, collects the cubes its targets shed and
// wins.
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/gameplay/AttackPixelItem.h"
#include "game/gameplay/Level.h"
#include "game/guide/GuideManager.h"
#include "game/resources/SceneManager.h"
#include "tests/integration/CampaignTest.h"

namespace campaign_test {
namespace {

using ORLEQ::Manager::GuideManager;
using ORLEQ::Manager::SceneManager;

class EarlyLevelRun : public CampaignTest, public ::testing::WithParamInterface<int> {};

TEST_P(EarlyLevelRun, TheBotBreaksThroughTheWallAndCollectsCubes) {
  const int counter = GetParam();
  Boot();
  PlayerPrefsHelp::Save("Level", counter);
  PlayerPrefsHelp::Save(GuideManager::GuideIndexKey, 8);
  ASSERT_TRUE(RunUntil(GameState::Ready)) << log_->Text();
  Level* level = SceneManager::CurrentLevel();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->gameObject()->name(), "Level_" + std::to_string(counter + 1));
  engine::Transform* root = level->transform();

  Bot();
  PlayAttempts(1);
  const CampaignRecord::Attempt& attempt = record_.Attempts().front();
  EXPECT_EQ(attempt.outcome, "won");
  EXPECT_EQ(attempt.gatesTaken, 2);
  EXPECT_GE(attempt.pixelsEarned, 50) << "its targets shed cubes the car collects";
  int broken = 0;
  for (const char* name : {"Wall_1_1", "Wall_1_2", "Wall_1_3"}) {
    engine::Transform* found = root->Find(name);
    ASSERT_NE(found, nullptr) << name;
    broken += found->gameObject()->GetComponent<AttackPixelItem>()->RealHp() <= 0.0f ? 1 : 0;
  }
  EXPECT_GE(broken, 1) << "the way through the wall was shot open";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, EarlyLevelRun, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level_" + std::to_string(info.param + 1);
                         });

}  // namespace
}  // namespace campaign_test
