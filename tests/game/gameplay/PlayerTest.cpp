/*
 * Drives the player through the real frame loop with scripted touches and checks where it ends up,
 * how its parts are built and where its bullets come from. The fixture boots the game for each
 * test and leaves it in Ready, so a test that needs steering or firing switches to Playing itself.
 * Scripts use absolute frame numbers counted from Next(), and Step then plays them frame by frame.
 * Expected part sizes come from BlockCubes: 12 cubes at level 0, 40 at level 2 and 60 at level 3.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/core/World.h"
#include "game/economy/UpgradeManager.h"
#include "game/gameplay/Bullet.h"
#include "game/gameplay/SlideController.h"
#include "game/pixels/PieceTag.h"
#include "game/resources/ObjectPool.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {
namespace {

using engine::Vec3;

class PlayerTest : public RunTest {
protected:
  // The base goes first because Boot places objects and steps frames, which needs the runtime and
  // dispatcher to exist.
  void SetUp() override {
    RunTest::SetUp();
    player_ = Boot();
    player_->speed = 0.0f;  // the steering alone
  }
  // The runtime gets its own copy, so a script must be complete before this call; events added to
  // the caller's object later are not played.
  void Play(const engine::ScriptedInput& script) {
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(script));
  }
  // The frame the next Step runs.
  int Next() const { return runtime_->frameCount() + 1; }
  float X() const { return player_->transform()->localPosition().x; }

  Player* player_ = nullptr;
};

TEST_F(PlayerTest, LoadingPlaysTheLevelUpEffectThreeTimesAndMakesTheBodyDynamic) {
  int effects = 0;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Untagged"))
    effects += go->name() == "LevelUpFX" && go->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(effects, 3) << "Income, Speed and Hurt call back at once";
  auto* body = player_->GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(body->useGravity());
  EXPECT_FALSE(body->isKinematic());
  for (const PixelPieceTag tag : {PixelPieceTag::Car, PixelPieceTag::Wheel, PixelPieceTag::Gun})
    EXPECT_EQ(Shown(player_->GetTag(tag)), BlockCubes(0)) << "built at the stored level";
  EXPECT_EQ(player_->GetTag(PixelPieceTag::Other), nullptr);
}

TEST_F(PlayerTest, LoadingFillsTheBulletPoolSoThatFiringMakesNone) {
  // Bullets made: those under the pool's holder (a reused one flies there too) and new ones, which
  // start at the scene root. Flying: the active ones.
  const auto bullets = [] {
    int made = 0, flying = 0;
    if (engine::Transform* holder = ORLEQ::Manager::ObjectPool::Instance().Root()->transform()->Find("Bullet"))
      for (engine::Transform* child : holder->children()) {
        ++made;
        flying += child->gameObject()->activeSelf();
      }
    // The parent check keeps a bullet already counted under the holder from being counted twice. A
    // bullet at the scene root counts as both made and flying.
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Untagged"))
      if (go->GetComponent<Bullet>() && !go->transform()->parent()) ++made, ++flying;
    return std::pair{made, flying};
  };
  // Before the run the whole stock is in the pool and inactive. The same total after 120 frames of
  // firing means that no bullet was added to it.
  EXPECT_EQ(bullets(), (std::pair{player_->prepareBulletCount, 0}));
  Switch(GameState::Playing);
  Step(120);
  const auto [made, flying] = bullets();
  EXPECT_GT(flying, 0) << "the gun fired";
  EXPECT_EQ(made, player_->prepareBulletCount) << "every volley came from the pool";
}

TEST_F(PlayerTest, AFastSwipeIsLimitedPerFrameAndAStillFingerStopsBeyondTheDeadZone) {
  Switch(GameState::Playing);
  const int f = Next();
  engine::ScriptedInput script;
  // The first Step runs frame f, the press, and the second runs f + 1, the jump from 540 to 1040,
  // so each Step below matches one scripted event.
  script.PointerDown(f, 540, 600).PointerMove(f + 1, 1040, 600);
  Play(script);
  Step(1);
  EXPECT_EQ(X(), 0.0f) << "nothing moves in the frame of the press";
  Step(1);
  EXPECT_NEAR(X(), 0.2f, 1e-5f) << "500 pixels in one frame: at most 0.2";
  std::vector<float> slide;
  // The script has no events left, so the finger stays down at 1040 and the samples show the slide
  // value falling by itself.
  for (int i = 0; i < 40; ++i) {
    Step(1);
    slide.push_back(player_->slideController->SlideDir());
  }
  for (std::size_t i = 1; i < slide.size(); ++i)
    EXPECT_LT(slide[i], slide[i - 1]) << "decays while the finger is still";
  // Read only once the slide value has decayed, because the player may still be drifting during
  // the 40 frames before.
  const float stopped = X();
  EXPECT_LT(slide.back(), 0.5f);
  Step(5);
  EXPECT_EQ(X(), stopped) << "within the dead zone nothing moves";
}

TEST_F(PlayerTest, AtTheLaneLimitOnlyTheWayBackMoves) {
  Switch(GameState::Playing);
  player_->transform()->SetLocalPosition({3.0f, 0, 0});
  const int f = Next();
  engine::ScriptedInput script;
  // Two swipes of 200 pixels: right from 540 to 740 by f + 10, then left from 540 to 340 by f +
  // 40. Step(12) ends at f + 11, the first release, and Step(30) ends at f + 41, just after the
  // second swipe.
  script.PointerDown(f, 540, 600);
  for (int i = 1; i <= 10; ++i) script.PointerMove(f + i, 540.0f + 20.0f * static_cast<float>(i), 600);
  script.PointerUp(f + 11);
  script.PointerDown(f + 30, 540, 600);
  for (int i = 1; i <= 10; ++i) script.PointerMove(f + 30 + i, 540.0f - 20.0f * static_cast<float>(i), 600);
  Play(script);
  Step(12);
  EXPECT_EQ(X(), 3.0f);
  Step(30);
  EXPECT_LT(X(), 3.0f);
}

TEST_F(PlayerTest, AFingerAlreadyDownWhenTheRunStartsDoesNotSteer) {
  // A finger that went down at the left edge earlier, then the first touch at the centre: the
  // main window starts the run in that touch's frame and the player ticks from the next frame.
  const int f = Next();
  engine::ScriptedInput script;
  // Step(2) plays the first press and release while Playing; Step(4) runs f + 2 to f + 5, so the
  // second press lands in Ready. Were 40 still the reference point, the press at 540 would read as
  // a swipe of 500 pixels to the right.
  script.PointerDown(f, 40, 600).PointerUp(f + 1).PointerDown(f + 5, 540, 600);
  Play(script);
  Switch(GameState::Playing);
  Step(2);
  Switch(GameState::Ready);
  Step(4);  // the touch at the centre
  Switch(GameState::Playing);
  const float before = X();
  Step(60);
  EXPECT_NEAR(X(), before, 1e-5f);
}

TEST_F(PlayerTest, PartLevelsFollowThePixelUpgradesAndTheDebugKeys) {
  std::vector<int> told;
  // Listens to the car alone. The list must end as just {3}, so neither registering nor the two
  // gun upgrades may call it, only the debug key.
  player_->RegistPixelUpgradeAction(PixelPieceTag::Car, [&told](int level) { told.push_back(level); });
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Gun)->Upgrade();
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Gun)->Upgrade();
  EXPECT_EQ(Shown(player_->GetTag(PixelPieceTag::Gun)), BlockCubes(2));
  EXPECT_EQ(Gun::GunLevel(), 2) << "the gun's level callback received 2";
  EXPECT_EQ(Shown(player_->GetTag(PixelPieceTag::Car)), BlockCubes(0));

  engine::ScriptedInput script;
  // The key sets one level for all three parts, wherever they stood: the gun goes from 2 to 3, the
  // car and wheel from 0 to 3.
  script.KeyPress(Next(), engine::KeyCode::Alpha4);
  Play(script);
  Step(1);
  for (const PixelPieceTag tag : {PixelPieceTag::Car, PixelPieceTag::Wheel, PixelPieceTag::Gun})
    EXPECT_EQ(Shown(player_->GetTag(tag)), BlockCubes(3));
  EXPECT_EQ(told, (std::vector<int>{3}));
  EXPECT_EQ(Gun::GunLevel(), 3);

  player_->ActiveTag(false, PixelPieceTag::Wheel);
  EXPECT_FALSE(player_->GetTag(PixelPieceTag::Wheel)->gameObject()->activeSelf());
  player_->ActiveTag(false, PixelPieceTag::Other);  // no such part: nothing
  player_->ActiveTag(true);
  EXPECT_TRUE(player_->GetTag(PixelPieceTag::Wheel)->gameObject()->activeSelf());
}

// Found by fuzzing scenes under AddressSanitizer: a gun clock outside the player (a mutant scene's
// stray copy) registered with the player, went, and was called at the next gun upgrade.
TEST_F(PlayerTest, APartThatGoesTakesItsUpgradeActionBack) {
  engine::GameObject* stray = engine::GameObject::Create("StrayGun");
  stray->AddComponent<GunBehaviour>();
  Step();  // its Start registers with the player
  // Destroyed on the spot rather than at the end of a frame, so its action must already be gone
  // when the next line raises the upgrade.
  engine::Object::DestroyImmediate(stray);
  player_->UpdateLevelPixel(2, PixelPieceTag::Gun);
  EXPECT_EQ(Gun::GunLevel(), 2) << "the player's own gun still hears it";
}

TEST_F(PlayerTest, SetPositionKeepsTheHeight) {
  // Loading leaves the body dynamic with gravity on; kinematic keeps it from falling during the 25
  // frames below, which would spoil the height comparison.
  player_->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  const float height = player_->transform()->position().y;
  player_->render()->SetLocalRotation(engine::EulerToQuat({0, 40, 0}));
  player_->SetPosition({1, height + 5, 7});
  EXPECT_EQ(player_->transform()->position(), Vec3(1, height, 7));
  EXPECT_EQ(player_->render()->localRotation(), engine::kQuatIdentity);

  bool ended = false;
  player_->render()->SetLocalRotation(engine::EulerToQuat({0, 40, 0}));
  // The gradual form: still under way after 10 frames and finished by 25. The callback holds a
  // reference to the local flag, so the flag has to outlive the move.
  player_->SetPosition({-2, height + 5, 9}, true, [&ended] { ended = true; });
  Step(10);
  EXPECT_FALSE(ended);
  Step(15);
  EXPECT_TRUE(ended);
  EXPECT_EQ(player_->transform()->position(), Vec3(-2, height, 9));
  EXPECT_NEAR(engine::QuatAngle(player_->render()->localRotation(), engine::kQuatIdentity), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace run_test
