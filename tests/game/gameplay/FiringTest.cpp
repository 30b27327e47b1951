#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Haptics.h"
#include "game/core/Layer.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/gameplay/Bullet.h"
#include "game/resources/ObjectPool.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {
namespace {

using engine::GameObject;
using engine::Vec3;

class FiringTest : public RunTest {
protected:
  void SetUp() override {
    RunTest::SetUp();
    Boot();
    // The player stands still: only the gun and the bullets move.
    Player::Instance()->speed = 0.0f;
  }

  // The bullets out of the pool now, in the order they were made.
  static std::vector<Bullet*> LiveBullets() {
    std::vector<Bullet*> live;
    if (engine::Transform* holder = ORLEQ::Manager::ObjectPool::Instance().Root()->transform()->Find("Bullet"))
      for (engine::Transform* child : holder->children())
        if (child->gameObject()->activeSelf()) live.push_back(child->gameObject()->GetComponent<Bullet>());
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged"))
      if (auto* bullet = go->GetComponent<Bullet>(); bullet && !go->transform()->parent()) live.push_back(bullet);
    return live;
  }

  // A money block (collider on, as created) facing the road at `z`, of `hp` hit points.
  AttackMoneyItem* Block(float z, float hp, float thickness = 1.2f) {
    GameObject* go = Extend::Instantiate(engine::Resources::LoadTemplate("Prefabs/MoneyBlock"));
    go->transform()->SetPosition({0, 0, z});
    auto* block = go->GetComponent<AttackMoneyItem>();
    block->collider->SetSize({20, 20, thickness});
    block->hp = hp;
    block->ResetHp(1);
    return block;
  }
};

// Quarter-second frames make every clock comparison exact.
class FiringClockTest : public FiringTest {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = FiringTest::Options();
    options.frameDelta = 0.25f;
    return options;
  }
};

TEST_F(FiringClockTest, TheFirstTickFiresAndTheIntervalIsComparedStrictly) {
  Gun& gun = PlayerGun();
  ASSERT_GT(engine::Time::time(), 0.5f);
  Switch(GameState::Playing);  // re-derives the gun: set the values after
  gun.shootSpeed = 0.0f;
  gun.bulletLifeTime = 100.0f;
  gun.shootInterval = 0.5f;
  std::vector<int> volleys;
  for (int tick = 0; tick < 7; ++tick) {
    const std::size_t before = LiveBullets().size();
    Step();
    volleys.push_back(static_cast<int>(LiveBullets().size() - before));
  }
  // Exactly 0.5 s after a volley is not enough; 0.75 s is: one volley every third tick.
  EXPECT_EQ(volleys, (std::vector<int>{1, 0, 0, 1, 0, 0, 1}));
}

TEST_F(FiringClockTest, PauseStopsTheGunAndTheRunnerAndPlayingResumesThem) {
  Player* player = Player::Instance();
  player->speed = 4.0f;
  Switch(GameState::Playing);
  Step(2);
  const Vec3 stood = player->transform()->position();
  const std::size_t fired = LiveBullets().size();
  Switch(GameState::Pause);
  Step(8);
  // Without a ground the body falls; only the run's own motion is stopped.
  EXPECT_EQ(player->transform()->position().x, stood.x);
  EXPECT_EQ(player->transform()->position().z, stood.z);
  EXPECT_LE(LiveBullets().size(), fired) << "no volley while paused";
  Switch(GameState::Playing);
  Step(1);
  EXPECT_NEAR(player->transform()->position().z, stood.z + 1.0f, 1e-4f) << "on from where it stood";
}

TEST_F(FiringClockTest, ABulletThatHitsNothingGoesBackInTheTickItsAgePassesItsLife) {
  Bullet* bullet = Bullet::Create({0, 1, 0}, engine::kQuatIdentity);
  bullet->Shoot(0.5f, 1.0f);
  Step(2);  // ages 0.25 and 0.5: not past its life
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  Step(1);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(FiringTest, EachMuzzleFiresOneBulletAndTheLastTakesTheFirstFanAngle) {
  Gun& gun = PlayerGun();
  gun.angleRange = {-30.0f, 30.0f, 0.0f};
  gun.ResetValues(0);  // one base muzzle
  gun.SetExtraMuzzleCount(2);
  Switch(GameState::Playing);
  for (int i = 0; i < 60 && LiveBullets().empty(); ++i) Step();  // the clock passes the interval first
  const std::vector<Bullet*> bullets = LiveBullets();
  ASSERT_EQ(bullets.size(), 3u);
  EXPECT_NEAR(bullets[0]->transform()->eulerAngles().y, 0.0f, 1e-3f);
  EXPECT_NEAR(bullets[1]->transform()->eulerAngles().y, 10.0f, 1e-3f);
  EXPECT_NEAR(bullets[2]->transform()->eulerAngles().y, 350.0f, 1e-3f);
  EXPECT_EQ(bullets[0]->CurrentLook(), 0) << "the look of the gun's level";
}

TEST_F(FiringTest, ABulletHurtsWithTheDamageInForceWhenItHits) {
  AttackMoneyItem* block = Block(5.0f, 100.0f);
  Bullet* bullet = Bullet::Create({0, 1, 0}, engine::kQuatIdentity);
  bullet->Shoot(5.0f, 10.0f);
  PlayerGun().damage = 7.0f;  // after firing
  engine::Haptics::Clear();
  for (int i = 0; i < 60 && bullet->gameObject()->activeSelf(); ++i) Step();
  EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "returned on the hit";
  EXPECT_FLOAT_EQ(block->RealHp(), 93.0f);
  EXPECT_LT(bullet->transform()->position().z, 5.0f) << "returned in the tick of the hit, short of the block";
  ASSERT_EQ(engine::Haptics::Pulses().size(), 1u);
  EXPECT_EQ(engine::Haptics::Pulses()[0].type, engine::HapticTypes::LightImpact);
}

TEST_F(FiringTest, AFastBulletDoesNotSkipAThinTarget) {
  AttackMoneyItem* block = Block(3.2f, 100.0f, 0.1f);
  Bullet* bullet = Bullet::Create({0, 1, 0}, engine::kQuatIdentity);
  bullet->Shoot(5.0f, 120.0f);  // 2 units a frame
  Step(3);
  EXPECT_LT(block->RealHp(), 100.0f);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(FiringTest, BulletsSeeOnlyEnabledTargetsOnTheTargetLayer) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 1, 2});
  wall->AddComponent<engine::BoxCollider>()->SetSize({5, 5, 0.5f});
  AttackMoneyItem* block = Block(4.0f, 100.0f);
  block->ResetState();  // a money block's collider is off until the upgrade stop is passed
  Bullet* bullet = Bullet::Create({0, 1, 0}, engine::kQuatIdentity);
  bullet->Shoot(0.5f, 10.0f);
  Step(40);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(block->RealHp(), 100.0f) << "through the wall and the switched-off block";
  block->EnableCollider();
  Bullet* second = Bullet::Create({0, 1, 0}, engine::kQuatIdentity);
  second->Shoot(2.0f, 10.0f);
  Step(40);
  EXPECT_LT(block->RealHp(), 100.0f);
}

}  // namespace
}  // namespace run_test
