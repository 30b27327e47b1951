/*
 * Plays one whole run from the first touch to the crash, using only scripted input and the placed
 * test level. The starter listens on the update dispatcher and turns the first press into the
 * switch to Playing; after that the player drives, steers and fires by itself. The checks are
 * ordered by distance travelled, so each Step count depends on those before it, and changing one
 * shifts every later check.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/IUpdate.h"
#include "game/core/UpdateExtend.h"
#include "game/gameplay/AttackPixelItem.h"
#include "game/gameplay/DecisionDoor.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {
namespace {

// Starts the run the way the main window does: while Ready, the first press switches to Playing
// and the watcher leaves the dispatcher in the same pass.
class FirstTouchStarter : public IUpdate {
public:
  void Watch() { UpdateExtend::Regist(this); }
  void GameUpdate() override {
    // Both conditions must hold in the same frame: a press outside Ready is ignored, and the
    // starter goes on waiting for the next one.
    if (GameManager::State() != GameState::Ready || !engine::Input::GetMouseButtonDown(0)) return;
    GameManager::Instance()->Switch(GameState::Playing);
    UpdateExtend::Remove(this);
  }
};

class ScriptedRunTest : public RunTest {};

TEST_F(ScriptedRunTest, TouchSteerShootGateTargetAndCrash) {
  Player* player = Boot();
  Place("Level.json");
  auto* rateGate = Find("RateGate")->GetComponent<DecisionDoor>();
  FirstTouchStarter starter;
  starter.Watch();

  // Frames from now: press at the centre, hold still, swipe left, hold; never released.
  const int start = runtime_->frameCount();
  engine::ScriptedInput script;
  // The press falls in the first Step(12). The swipe runs from start + 110 to start + 149, 10
  // pixels a frame from 540 down to 140. Step(90) ends at start + 102, so the finger is still
  // motionless there, and Step(60) ends at start + 182, well after the swipe.
  script.PointerDown(start + 10, 540, 600);
  for (int f = 0; f < 40; ++f) script.PointerMove(start + 110 + f, 540.0f - 10.0f * static_cast<float>(f + 1), 600);
  runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(script));

  Step(12);
  ASSERT_EQ(GameManager::State(), GameState::Playing) << "the first touch starts the run";
  const Gun& gun = PlayerGun();
  ASSERT_NE(gun.config.get(), nullptr);

  Step(90);  // a held still finger does not steer
  EXPECT_NEAR(player->transform()->position().x, 0.0f, 0.01f);
  EXPECT_GT(player->transform()->position().z, 11.0f);

  auto* muzzleGate = Find("MuzzleGates/MuzzleGate")->GetComponent<DecisionDoor>();
  EXPECT_FALSE(muzzleGate->collider->enabled()) << "driven through";
  EXPECT_EQ(gun.extraMuzzleCount(), 1) << "a gate changes the gun";
  EXPECT_EQ(gun.shootPositions().size(), 2u);
  Step(20);
  EXPECT_FALSE(Find("MuzzleGates")->transform()->Find("RangeGate")->gameObject()->activeSelf())
      << "its linked partner went with it";

  auto* targetA = Find("TargetA")->GetComponent<AttackPixelItem>();
  EXPECT_LT(targetA->RealHp(), targetA->TotalHp()) << "the gun fired and hit";
  EXPECT_LT(targetA->cullValue.value, targetA->cullValue.max) << "it dissolves from the top";
  ASSERT_NE(targetA->pieceTag(), nullptr);
  EXPECT_GT(Shown(targetA->pieceTag()), 0) << "and sheds cubes";

  Step(60);  // the swipe is over
  EXPECT_NEAR(player->transform()->localPosition().x, -2.5f, 0.6f) << "the swipe steered left";
  // Saved before the rate gate is reached, so the difference measured below is that gate's effect
  // alone.
  const float gunInterval = gun.shootInterval;

  Step(120);
  EXPECT_FALSE(rateGate->collider->enabled());
  EXPECT_NEAR(gun.shootInterval, gunInterval - 0.2f, 1e-5f) << "+10 fire rate: 0.2 s shorter";
  EXPECT_EQ(GameManager::State(), GameState::Playing) << "steered past the first target";

  // The limit of 300 frames makes a run that never ends fail the next check instead of looping
  // forever.
  for (int i = 0; i < 300 && GameManager::State() == GameState::Playing; ++i) Step();
  EXPECT_EQ(GameManager::State(), GameState::Fail) << "driving into a pixel target fails the run";
  // The distance shows that the run ended far down the track and not at an earlier obstacle.
  EXPECT_GT(player->transform()->position().z, 55.0f);
  EXPECT_FALSE(engine::Haptics::Pulses().empty());
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace run_test
