/*
 * Plays the boss fight headless and checks it from the player's touch to the level's completion.
 * Each test loads the boss level, boots it and looks the boss up by name. Three tests then call
 * OnTriggerEnter by hand with the player's collider and step frames, watching the game state, the
 * ragdoll, the rising body, the dissolve material and the shed cubes. The last test reaches the
 * boss by driving from a scripted press. Loader has to run before Boot, and RecordStates before
 * the state changes that Count is meant to see. A frame is 1/60 s, so 60 steps are one second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ragdoll/PuppetMaster.h"
#include "game/core/IUpdate.h"
#include "game/core/UpdateExtend.h"
#include "game/gameplay/Boss.h"
#include "game/input/CameraExtend.h"
#include "game/input/CameraFollowBehaviour.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/pixels/PieceTag.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/PixelUpgradePanel.h"
#include "tests/game/gameplay/LevelTest.h"

namespace run_test {
namespace {

using engine::PuppetMaster;

// Starts the run the way the main window does: while Ready, the first press switches to Playing.
class FirstTouch : public IUpdate {
public:
  // The dispatcher is handed this object itself, and the test keeps it on the stack, so it must
  // outlive its registration. It unregisters on the press it was waiting for.
  void Watch() { UpdateExtend::Regist(this); }
  void GameUpdate() override {
    // A press in another state is ignored and the watcher stays registered, so it cannot restart a
    // run that is paused or over.
    if (GameManager::State() != GameState::Ready || !engine::Input::GetMouseButtonDown(0)) return;
    GameManager::Instance()->Switch(GameState::Playing);
    UpdateExtend::Remove(this);
  }
};

class BossTest : public LevelTest {
protected:
  // Gives null both when the current level has no child named Boss and when that child lacks the
  // component, so tests assert on the result before using it.
  Boss* BossOf() {
    engine::Transform* found = SceneManager::Instance()->curLevel()->transform()->Find("Boss");
    return found ? found->gameObject()->GetComponent<Boss>() : nullptr;
  }
  // Counts entries to a state, not frames spent in it, which lets a test tell one completion from
  // a repeated one.
  int Count(GameState s) const { return static_cast<int>(std::count(states_.begin(), states_.end(), s)); }
};

TEST_F(BossTest, StandsStillUntilTouched) {
  Loader({6});
  Boot();
  Boss* boss = BossOf();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->ragdollController.get(), nullptr);
  ASSERT_NE(boss->dissolveMat.get(), nullptr);
  EXPECT_EQ(boss->ragdollController->bones().size(), 6u);
  EXPECT_EQ(boss->ragdollController->mode(), PuppetMaster::Mode::Disabled);
  EXPECT_TRUE(boss->rigidbody->isKinematic());
  const engine::Vec3 at = boss->transform()->position();
  // One second without a touch. The position is compared exactly, since a kinematic body should
  // not drift even slightly.
  Step(60);
  EXPECT_EQ(boss->transform()->position(), at);
}

TEST_F(BossTest, SequenceCompletesOnceAndRestoresTheCamera) {
  Loader({6});
  Player* player = Boot();
  Boss* boss = BossOf();
  auto* follow = CameraExtend::GetBehaviour<CameraFollowBehaviour>();
  ASSERT_NE(follow, nullptr);
  Switch(GameState::Playing);
  Step(2);
  ASSERT_TRUE(follow->follow);
  const engine::Quat rest = follow->LocalRotation();
  RecordStates();

  // The touch is delivered directly, so the timings below count from this call and not from a
  // drive along the road.
  boss->OnTriggerEnter(player->GetComponent<engine::BoxCollider>());
  EXPECT_EQ(GameManager::State(), GameState::Pause);
  EXPECT_FALSE(follow->follow) << "the camera stops following";
  EXPECT_FALSE(boss->rigidbody->isKinematic());
  // Three frames are 0.05 s, short of the 0.1 s delay; the five after them bring the total to 8
  // frames, about 0.13 s, just past it.
  Step(3);
  EXPECT_EQ(boss->ragdollController->mode(), PuppetMaster::Mode::Disabled) << "the ragdoll waits 0.1 s";
  Step(5);
  EXPECT_EQ(boss->ragdollController->mode(), PuppetMaster::Mode::Active);
  EXPECT_EQ(boss->ragdollController->state(), PuppetMaster::State::Dead);

  // The material's cutoff starts at cullValue, so a reading below it means that the dissolve has
  // begun.
  const float cutoff = boss->cullValue;
  bool dissolved = false;
  // With the 8 frames above this ends 178 frames after the touch, about 2.97 s, and Complete must
  // not have come yet. The 20 frames after the loop reach 3.3 s, by which time it must have come.
  for (int f = 0; f < 170; ++f) {
    Step();
    const bool lowered = boss->dissolveMat->GetFloat(Boss::dissolveKey()) < cutoff;
    // Height is checked just on the first lowered frame, because the body may be anywhere later in
    // the sequence. The bound is 4.9 and not 5 to leave room for the step in which the threshold
    // is crossed.
    if (lowered && !dissolved) {
      EXPECT_TRUE(boss->startSub);
      EXPECT_GE(boss->transform()->localPosition().y, 4.9f) << "the dissolve waits for the rise to 5";
    }
    dissolved = dissolved || lowered;
  }
  EXPECT_TRUE(dissolved) << "it rose above 5 and dissolved";
  EXPECT_GT(static_cast<int>(boss->pieceTag()->pieces.size()), 0) << "and shed cubes";
  EXPECT_EQ(Count(GameState::Complete), 0) << "not before lookTime";
  Step(20);
  EXPECT_EQ(Count(GameState::Complete), 1);
  EXPECT_EQ(GameManager::State(), GameState::Complete);
  EXPECT_TRUE(follow->follow);
  const engine::Quat now = follow->transform()->localRotation();
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(now, rest)), 1.0f, 1e-5f) << "the follow pose is back";
  EXPECT_FALSE(boss->startSub);
  Step(120);
  EXPECT_EQ(Count(GameState::Complete), 1) << "exactly once";
}

TEST_F(BossTest, LevelStartPutsTheBossBack) {
  Loader({6});
  Player* player = Boot();
  Boss* boss = BossOf();
  const engine::Vec3 local = boss->transform()->localPosition();
  // A bone's local position is taken before the ragdoll moves it, to prove that the pose is
  // restored along with the root.
  const engine::Vec3 head = boss->ragdollController->bones()[1]->transform()->localPosition();
  Switch(GameState::Playing);
  boss->OnTriggerEnter(player->GetComponent<engine::BoxCollider>());
  Step(200);
  ASSERT_EQ(GameManager::State(), GameState::Complete);
  // No frame is stepped after this switch, so the whole restoration has to happen inside the state
  // change.
  Switch(GameState::Ready);
  EXPECT_EQ(boss->transform()->localPosition(), local);
  EXPECT_TRUE(boss->rigidbody->isKinematic());
  EXPECT_EQ(boss->ragdollController->mode(), PuppetMaster::Mode::Disabled);
  EXPECT_EQ(boss->ragdollController->bones()[1]->transform()->localPosition(), head);
  EXPECT_EQ(boss->dissolveMat->GetFloat(Boss::dissolveKey()), boss->cullValue);
  EXPECT_TRUE(boss->pieceTag()->pieces.empty());
}

// Its own body meets nothing but the player: it comes to rest back at the height it stood at
// instead of falling through the road for good with everything below it. Its cubes land there and
// lie with physics off; the next start of its level returns those to the pool.
TEST_F(BossTest, TheBodyStopsBackAtItsHeightAndItsLyingCubesGoBackAtTheNextStart) {
  Loader({6});
  Player* player = Boot();
  Boss* boss = BossOf();
  const float stood = boss->transform()->position().y;
  Switch(GameState::Playing);
  boss->OnTriggerEnter(player->GetComponent<engine::BoxCollider>());
  float highest = stood;
  // 400 frames are about 6.7 s, enough to rise, fall and settle. The peak has to be gathered on
  // the way because the final position no longer shows it.
  for (int f = 0; f < 400; ++f) {
    Step();
    highest = std::max(highest, boss->transform()->position().y);
  }
  ASSERT_EQ(GameManager::State(), GameState::Complete);
  EXPECT_GT(highest, stood + 5.0f) << "it rose";
  EXPECT_TRUE(boss->rigidbody->isKinematic());
  EXPECT_NEAR(boss->transform()->position().y, stood, 0.5f) << "and stopped where it stood";
  // This is a copy of the list, since the switch to Ready below empties the boss's own list while
  // the pieces still have to be examined.
  const std::vector<PixelPiece*> shed = boss->pieceTag()->pieces;
  ASSERT_FALSE(shed.empty());
  int lying = 0;
  for (PixelPiece* piece : shed)
    lying += piece->gameObject()->activeSelf() && !piece->rigidbody() && piece->transform()->position().y < 0.5f;
  EXPECT_GT(lying, static_cast<int>(shed.size()) / 2) << "most lie on the road as placed cubes";
  Switch(GameState::Ready);
  // A returned piece has left the boss's piece holder, so its parent tells whether it went back.
  for (PixelPiece* piece : shed) EXPECT_NE(piece->transform()->parent(), boss->pieceTag()->transform());
}

// The whole boss level, headless: the first touch starts the run, the car drives the middle lane
// past the upgrade stop into the boss, and the sequence ends the level.
TEST_F(BossTest, ScriptedBossLevelFromFirstTouchToComplete) {
  Loader({6});
  Boot();
  FirstTouch starter;
  starter.Watch();
  engine::ScriptedInput script;
  // The press is set 10 frames ahead of the current count, because the script works in absolute
  // frame numbers and booting has already used some.
  script.PointerDown(runtime_->frameCount() + 10, 540, 900);
  runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(script));
  RecordStates();
  auto* window = ORLEQ::Manager::UIManager::Instance().Get<PixelUpgradePanel>();
  ASSERT_NE(window, nullptr);
  bool stopped = false;
  // The limit of 3000 frames, 50 s of game time, turns a run that gets stuck into a failed
  // expectation instead of an endless loop.
  for (int f = 0; f < 3000 && Count(GameState::Complete) == 0; ++f) {
    Step();
    // The flag makes the stop count once: the window is closed a single time, after staying open
    // for a second.
    if (!stopped && window->gameObject()->activeSelf()) {
      stopped = true;
      Step(60);
      window->Hide();  // the close button: the run resumes and the money blocks become live
    }
  }
  EXPECT_TRUE(stopped) << "the upgrade stop opened the pixel-upgrade window";
  EXPECT_EQ(Count(GameState::Playing), 2) << "the first touch and the window's close";
  EXPECT_EQ(Count(GameState::Pause), 2) << "the upgrade stop and the boss's touch";
  for (const auto& money : SceneManager::Instance()->curLevel()->moneyItems)
    EXPECT_TRUE(money->collider->enabled()) << "closing the window made the money blocks live";
  EXPECT_EQ(Count(GameState::Fail), 0);
  EXPECT_EQ(Count(GameState::Complete), 1);
  // Reaching Complete alone would not show what ended the level; the dead ragdoll does.
  EXPECT_EQ(BossOf()->ragdollController->state(), PuppetMaster::State::Dead) << "ended by the boss";
}

}  // namespace
}  // namespace run_test
