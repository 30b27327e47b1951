/*
 * Boots a level and checks three things tied to the run's state: the upgrade stop that pulls the
 * car in and opens a window, the rider who changes seat, and the smoke that changes mounts. Each
 * test builds or loads its object, lets frames pass, then fires a trigger or switches GameState
 * and reads transforms back. Level changes reach the rider and the smoke without a direct call
 * from the test, so both are activated and stepped before the first switch. Pooled effects are
 * found by name or by counting what hangs on the mounts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Layer.h"
#include "game/economy/UpgradeManager.h"
#include "game/gameplay/CarBehaviour.h"
#include "game/gameplay/Human.h"
#include "game/gameplay/UpgradeTrigger.h"
#include "game/resources/ObjectPool.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/PixelUpgradePanel.h"
#include "tests/game/gameplay/LevelTest.h"

namespace run_test {
namespace {

class VehicleExtrasTest : public LevelTest {
protected:
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vec3 local = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
  }
  // World positions of the live scene roots named `name` (pooled copies carry their pool's name).
  // Effects playing now: a new copy stands at the scene root, a reused one under its pool holder.
  static std::vector<engine::Vec3> Playing(const std::string& name) {
    std::vector<engine::Vec3> out;
    for (engine::Transform* root : engine::World::Current()->roots())
      if (root->gameObject()->name() == name && root->gameObject()->activeSelf()) out.push_back(root->position());
    // The holder may not exist, hence the null check. Its copies are read with position(), not the
    // local position, so they compare directly with the roots collected above.
    if (engine::Transform* holder = ORLEQ::Manager::ObjectPool::Instance().Root()->transform()->Find(name))
      for (engine::Transform* copy : holder->children())
        if (copy->gameObject()->activeSelf()) out.push_back(copy->position());
    return out;
  }
  // Counts direct children whether or not they show, so smoke on a hidden mount is still included.
  static int Smokes(const std::vector<engine::Ref<engine::Transform>>& mounts) {
    int n = 0;
    for (const auto& mount : mounts) n += mount->childCount();
    return n;
  }
};

TEST_F(VehicleExtrasTest, UpgradeStopGlidesThenOpensThePixelWindow) {
  Player* player = Boot();
  engine::GameObject* stop = engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/UpgradeStop"));
  stop->transform()->SetPosition({2.0f, 0.0f, 10.0f});
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->SetLayer(Layer::Ground);
  ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
  // One unit high and centred at y -0.5, so its top face lies at y 0, level with the stop.
  ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
  Step(30);  // settled on the ground; the run stays Ready so that only the glide moves the car
  const float height = player->transform()->position().y;
  // Calls the trigger by hand, so the car need not drive the 10 units to the stop first.
  stop->GetComponent<UpgradeTrigger>()->OnTriggerEnter(player->GetComponent<engine::BoxCollider>());

  std::vector<engine::Vec3> bursts = Playing("ConfettiBlastRainbow");
  ASSERT_EQ(bursts.size(), 2u);
  // Roots are listed before pooled copies, so the order says nothing about the side; sorting by x
  // puts the left burst first. With the stop at x 2, the pair stands at 2 - 3 = -1 and 2 + 3 = 5.
  std::sort(bursts.begin(), bursts.end(), [](auto a, auto b) { return a.x < b.x; });
  EXPECT_EQ(bursts[0], (engine::Vec3{-1.0f, 3.0f, 10.0f}));
  EXPECT_EQ(bursts[1], (engine::Vec3{5.0f, 3.0f, 10.0f})) << "6 apart, 3 above the stop";
  auto* window = ORLEQ::Manager::UIManager::Instance().Get<PixelUpgradePanel>();
  ASSERT_NE(window, nullptr);
  Step(10);
  EXPECT_EQ(GameManager::State(), GameState::Ready) << "the window waits for the glide";
  // The state is still Ready after 10 frames and must be Pause after 22, so the glide has to end
  // between the two checks.
  Step(12);
  // The body keeps a little of the glide's speed once the tween lets go.
  EXPECT_NEAR(player->transform()->position().x, 2.0f, 0.2f);
  EXPECT_NEAR(player->transform()->position().z, 10.0f, 0.2f);
  EXPECT_NEAR(player->transform()->position().y, height, 0.05f);
  EXPECT_EQ(GameManager::State(), GameState::Pause) << "the glide's end opens the pixel-upgrade window";
  Step(45);  // its camera swing
  EXPECT_TRUE(window->gameObject()->activeSelf());
}

TEST_F(VehicleExtrasTest, RiderRisesWhilePausedAndSitsOnTheNewSeat) {
  Player* player = Boot();
  engine::GameObject* go = engine::GameObject::Create("Human");
  // Stays inactive until the rig is built and the fields are set, so that Human starts with its
  // references in place.
  go->SetActive(false);
  engine::GameObject* body = Child(go, "Body");
  engine::GameObject* seats = Child(go, "Seats");
  for (int i = 0; i < 5; ++i)
    Child(seats, "Seat" + std::to_string(i),
          {0.0f, 1.0f + 0.1f * static_cast<float>(i), -0.2f * static_cast<float>(i)});
  // The hand is a child of the body and moves with it, while the pistol hangs on the root and
  // reaches the hand only if Human moves it there.
  engine::GameObject* hand = Child(body, "Hand", {0.3f, 0.5f, 0.0f});
  engine::GameObject* pistol = Child(go, "Pistol");
  auto* human = go->AddComponent<Human>();
  human->humanRender = body->transform();
  human->sitTransRoot = seats->transform();
  human->gunHand = hand->transform();
  human->gun = pistol->transform();
  go->SetActive(true);
  Step(2);
  ASSERT_EQ(human->sitPositions.size(), 5u);

  Switch(GameState::Playing);
  EXPECT_EQ(body->transform()->localPosition(), human->sitPositions[0]);
  Switch(GameState::Pause);  // the upgrade stop
  EXPECT_EQ(body->transform()->localPosition(), (human->sitPositions[0] + engine::Vec3{0.0f, 1.0f, 0.0f}));
  // The new level changes the index at once but not the pose: the body stays at seat 0 plus one,
  // (0, 2, 0), until play resumes and puts it on seat 2 at (0, 1.2, -0.4).
  player->UpdateLevelPixel(2, PixelPieceTag::Car);  // a car level completed at the stop
  EXPECT_EQ(human->curIndex, 2);
  EXPECT_EQ(body->transform()->localPosition(), (human->sitPositions[0] + engine::Vec3{0.0f, 1.0f, 0.0f}))
      << "still raised";
  Switch(GameState::Playing);
  EXPECT_EQ(body->transform()->localPosition(), human->sitPositions[2]);
  Step(10);
  // Compared in world space because the two have different parents.
  const engine::Vec3 gap = pistol->transform()->position() - hand->transform()->position();
  EXPECT_LT(glm::length(gap), 1e-5f) << "the pistol follows the hand 0.1 s later";
}

TEST_F(VehicleExtrasTest, SmokeMovesToTheNewCarLevelAndShowsOnlyWhilePlaying) {
  Boot();
  engine::GameObject* go = engine::GameObject::Create("Car");
  go->SetActive(false);
  engine::GameObject* parent = Child(go, "Smokes");
  for (int level = 0; level < 5; ++level) {
    engine::GameObject* group = Child(parent, "Level" + std::to_string(level));
    // Two mounts in each group, so a level that holds its smoke counts 2 and one that has given it
    // back counts 0.
    for (int m = 0; m < 2; ++m) Child(group, "Mount" + std::to_string(m), {0.4f * static_cast<float>(m), 0.2f, -1.0f});
  }
  auto* car = go->AddComponent<CarBehaviour>();
  car->smokeParent = parent->transform();
  go->SetActive(true);
  Step(2);
  ASSERT_EQ(car->smokes.size(), 5u);
  EXPECT_EQ(car->curIndex, 0) << "the current record is taken at once";
  EXPECT_EQ(Smokes(car->smokes[0]), 2);
  EXPECT_FALSE(car->smokes[0][0]->gameObject()->activeSelf()) << "hidden until Playing";

  Switch(GameState::Playing);
  EXPECT_TRUE(car->smokes[0][1]->gameObject()->activeSelf());
  // Raised during play, so the smoke has to move between groups without waiting for a state
  // change.
  UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Car)->Upgrade();
  EXPECT_EQ(car->curIndex, 1);
  EXPECT_EQ(Smokes(car->smokes[0]), 0) << "the old level's smoke is back in the pool";
  EXPECT_EQ(Smokes(car->smokes[1]), 2);
  // Leaves play and returns, which shows that the state switch now acts on the mounts of level 1
  // and no longer on those of level 0.
  Switch(GameState::Pause);
  Switch(GameState::Playing);
  EXPECT_TRUE(car->smokes[1][0]->gameObject()->activeSelf());
  Switch(GameState::Complete);
  EXPECT_FALSE(car->smokes[1][0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace run_test
