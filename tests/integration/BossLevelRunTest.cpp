// Whole runs of the shipped boss levels: the bot plays each from its start into the boss, whose
// sequence completes the level; the completion window pays the reward and the counter moves on.
#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/PuppetMaster.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/economy/MoneyManager.h"
#include "game/gameplay/Boss.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/Player.h"
#include "game/guide/GuideManager.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelModel.h"
#include "game/resources/SceneManager.h"
#include "tests/integration/CampaignTest.h"

namespace campaign_test {
namespace {

using ORLEQ::Manager::GuideManager;
using ORLEQ::Manager::LevelManager;
using ORLEQ::Manager::SceneManager;

struct BossLevel {
  int counter;        // the stored level counter that places it
  const char* level;  // its template
  const char* model;  // the boss's pixel model
};

void PrintTo(const BossLevel& boss, std::ostream* out) { *out << boss.level << " with " << boss.model; }

class BossLevelRun : public CampaignTest, public ::testing::WithParamInterface<BossLevel> {};

TEST_P(BossLevelRun, TheBotPlaysItFromTheStartIntoTheBossToComplete) {
  const BossLevel& param = GetParam();
  Boot();
  // A player past the tutorial whose stored counter stands at the boss level.
  PlayerPrefsHelp::Save("Level", param.counter);
  PlayerPrefsHelp::Save(GuideManager::GuideIndexKey, 8);
  ASSERT_TRUE(RunUntil(GameState::Ready)) << log_->Text();
  Level* level = SceneManager::CurrentLevel();
  ASSERT_NE(level, nullptr) << log_->Text();
  ASSERT_EQ(level->gameObject()->name(), param.level);
  engine::Transform* found = level->transform()->Find("Boss");
  ASSERT_NE(found, nullptr);
  Boss* boss = found->gameObject()->GetComponent<Boss>();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->pieceTag(), nullptr);
  ASSERT_NE(boss->pieceTag()->model.get(), nullptr);
  EXPECT_EQ(boss->pieceTag()->model->name(), param.model) << "the boss sheds its own baked model";
  ASSERT_NE(boss->ragdollController.get(), nullptr);
  EXPECT_EQ(boss->ragdollController->bones().size(), 6u) << "torso, head, arms and legs";
  // Every bone is drawn, and with the one material the dissolve lowers, so the whole body goes.
  for (const auto& ref : boss->ragdollController->bones()) {
    engine::Rigidbody* bone = ref.get();
    ASSERT_NE(bone, nullptr);
    auto* body = bone->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr) << bone->gameObject()->name();
    EXPECT_NE(body->sharedMesh(), nullptr) << bone->gameObject()->name();
    EXPECT_EQ(body->sharedMaterial(), boss->dissolveMat.get()) << bone->gameObject()->name();
  }
  const int money = MoneyManager::Instance().Currency();

  Bot();
  int completes = 0;
  GameState last = GameManager::State();
  // The ragdoll flails against the car while the sequence plays; the car must not take a drift
  // from it, or it would carry that drift into every later level and out of the upgrade stop.
  engine::Transform* car = Player::Instance()->transform();
  engine::Vec3 stoppedAt{0.0f};
  float drift = 0.0f;
  for (int f = 0; f < 60 * 120 && record_.Finished() < 1; ++f) {
    Step();
    if (GameManager::State() != last && GameManager::State() == GameState::Pause) stoppedAt = car->position();
    if (GameManager::State() == GameState::Pause) drift = std::max(drift, engine::Distance(stoppedAt, car->position()));
    if (GameManager::State() != last && GameManager::State() == GameState::Complete) ++completes;
    last = GameManager::State();
  }
  EXPECT_LT(drift, 1e-4f) << "the car moved while the boss's sequence played";
  EXPECT_EQ(car->GetComponent<engine::Rigidbody>()->velocity(), engine::Vec3(0.0f));
  ASSERT_EQ(record_.Finished(), 1) << log_->Text();
  EXPECT_EQ(record_.Attempts().front().outcome, "won");
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(boss->ragdollController->state(), engine::PuppetMaster::State::Dead)
      << "the level was ended by the boss's sequence";
  EXPECT_FALSE(boss->pieceTag()->pieces.empty()) << "the boss shed cubes";

  // The completion window: the bot takes the reward, the counter advances and the next level is placed.
  ASSERT_TRUE(RunUntil(GameState::Ready)) << log_->Text();
  EXPECT_EQ(LevelManager::Instance().Level(), param.counter + 1);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Level", 0), param.counter + 1);
  EXPECT_GE(MoneyManager::Instance().Currency(), money + 100) << "the reward at least";
  ASSERT_NE(SceneManager::CurrentLevel(), nullptr);
  EXPECT_NE(SceneManager::CurrentLevel()->gameObject()->name(), param.level);
}

INSTANTIATE_TEST_SUITE_P(ShippedBosses, BossLevelRun,
                         ::testing::Values(BossLevel{5, "Level_6", "Boss_Golem"},
                                           BossLevel{9, "Level_10", "Boss_Knight"}),
                         [](const ::testing::TestParamInfo<BossLevel>& info) { return std::string(info.param.model); });

}  // namespace
}  // namespace campaign_test
