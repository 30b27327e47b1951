/*
 * Checks how a trap knocks cubes out of the player's container and later gives them back to the
 * pool. A touch, or a direct call to BreakContainerPixels, picks a random count, takes that many
 * cubes from the currency, keeps them in `recyclePixels` and switches the trap's collider off. The
 * cubes go back after 3 seconds, or at once when ResetState arms the trap again. A box of cubes
 * has to exist before the trap is sprung, since the currency is what it draws from.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Layer.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/gameplay/Trap.h"
#include "game/gameplay/TrapTrigger.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelPiece.h"
#include "tests/game/gameplay/LevelTest.h"

namespace run_test {
namespace {

class TrapTest : public LevelTest {
protected:
  // A container holding `n` cubes, adopted by the pixel currency.
  static PixelContainer* Box(int n) {
    // The object stays inactive until `size` is set, so the container already has its dimensions
    // when it is activated, and the cubes are added after that.
    engine::GameObject* go = engine::GameObject::Create("Container");
    go->SetActive(false);
    go->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* box = go->AddComponent<PixelContainer>();
    box->size = {10, 10};
    go->SetActive(true);
    box->AddPiece(n);
    return box;
  }
  static Trap* NewTrap(engine::Vec3 at = {0.0f, 0.0f, 20.0f}) {
    engine::GameObject* go = engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Trap"));
    go->transform()->SetPosition(at);
    return go->GetComponent<Trap>();
  }
  static int Currency() { return PixelCurrencyManager::Instance().Currency(); }
  static int Live(const std::vector<PixelPiece*>& pieces) {
    int live = 0;
    for (PixelPiece* p : pieces) live += p->gameObject()->activeSelf();
    return live;
  }
};

TEST(TrapCountTest, KnocksOutUpToHalfLessOne) {
  EXPECT_EQ(Trap::BreakCount(0), 0);
  EXPECT_EQ(Trap::BreakCount(-3), 0);
  // The count is drawn from 1 up to, but not including, half of n. For n = 3 half is 1, so the
  // range is empty and one cube is taken; for n = 100 the draw runs from 1 to 49.
  for (int n : {1, 2, 3}) EXPECT_EQ(Trap::BreakCount(n), 1) << "an empty range takes one, n = " << n;
  // A fixed seed makes the 2000 draws repeatable, and they are plenty for both ends of a range of
  // 49 values to turn up.
  engine::Random::Shared().Seed(7);
  int low = 100, high = 0;
  for (int i = 0; i < 2000; ++i) {
    const int k = Trap::BreakCount(100);
    low = std::min(low, k);
    high = std::max(high, k);
  }
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 49);
}

TEST_F(TrapTest, WithNoPixelsItOnlyDisarms) {
  Box(0);
  Trap* trap = NewTrap();
  ASSERT_TRUE(trap->collider->enabled());
  EXPECT_FALSE(trap->triggerByChildren);
  trap->BreakContainerPixels();
  EXPECT_FALSE(trap->collider->enabled());
  EXPECT_TRUE(trap->recyclePixels.empty());
  trap->ResetState();
  EXPECT_TRUE(trap->collider->enabled()) << "armed again at the next level start";
}

TEST_F(TrapTest, PlayerTouchThrowsCubesThatReturnAfterThreeSeconds) {
  PixelContainer* box = Box(100);
  Trap* trap = NewTrap({0.0f, 0.0f, 3.0f});
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->SetLayer(Layer::Player);
  car->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  car->transform()->SetPosition({0.0f, 0.5f, 3.0f});
  Step(3);
  const int thrown = static_cast<int>(trap->recyclePixels.size());
  EXPECT_GE(thrown, 1);
  EXPECT_LE(thrown, 49);
  EXPECT_EQ(Currency(), 100 - thrown);
  EXPECT_EQ(box->PieceCount(), 100 - thrown);
  EXPECT_FALSE(trap->collider->enabled());
  // The pointers are copied now because the trap empties `recyclePixels` when the cubes return,
  // and the test still has to look at those same cubes afterwards.
  std::vector<PixelPiece*> pieces;
  for (const auto& p : trap->recyclePixels) pieces.push_back(p.get());

  // At 60 steps a second the 3 s wait is 180 steps. With the 3 steps above, the first check comes
  // at about 123 and the second at about 193, one on each side of the limit.
  Step(120);
  EXPECT_EQ(Live(pieces), thrown) << "still flying after 2 s";
  Step(70);
  EXPECT_EQ(Live(pieces), 0) << "back in the pool after 3 s";
  EXPECT_TRUE(trap->recyclePixels.empty());
}

TEST_F(TrapTest, EachDelayedReturnTakesOnlyItsOwnTouch) {
  Box(100);
  Trap* trap = NewTrap();
  trap->BreakContainerPixels();
  std::vector<PixelPiece*> first;
  for (const auto& p : trap->recyclePixels) first.push_back(p.get());
  Step(60);
  trap->ResetState();  // a retry: the first touch's cubes go back at once
  EXPECT_EQ(Live(first), 0);
  trap->BreakContainerPixels();
  std::vector<PixelPiece*> second;
  for (const auto& p : trap->recyclePixels) second.push_back(p.get());
  // An empty list would let the next comparison pass as 0 == 0 without testing anything.
  ASSERT_FALSE(second.empty());

  // The first touch is now 60 + 130 = 190 steps old, past its 180, while the second is just 130
  // old. A leftover return from the first touch that took whatever the trap holds would show up
  // here.
  Step(130);  // the first touch's 3 s are over
  EXPECT_EQ(Live(second), static_cast<int>(second.size())) << "the second touch keeps its full 3 s";
  Step(60);
  EXPECT_EQ(Live(second), 0);
}

TEST_F(TrapTest, ChildTriggersAloneDetectThePlayer) {
  Box(40);
  engine::GameObject* go = engine::GameObject::Create("TrapWithTriggers");
  // The trap is activated only once its child trigger is in place, because it settles
  // `triggerByChildren` and links the child to itself by then.
  go->SetActive(false);
  go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* trap = go->AddComponent<Trap>();
  engine::GameObject* child = engine::GameObject::Create("Trigger");
  child->transform()->SetParent(go->transform());
  child->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* trigger = child->AddComponent<TrapTrigger>();
  go->SetActive(true);
  EXPECT_TRUE(trap->triggerByChildren);
  EXPECT_EQ(trigger->trap.get(), trap);

  engine::GameObject* car = engine::GameObject::Create("Car");
  car->SetLayer(Layer::Player);
  auto* carCollider = car->AddComponent<engine::BoxCollider>();
  trap->OnTriggerEnter(carCollider);
  EXPECT_EQ(Currency(), 40) << "the trap's own trigger is silent";
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  trigger->OnTriggerEnter(stranger->AddComponent<engine::BoxCollider>());
  EXPECT_EQ(Currency(), 40) << "only the player springs it";
  trigger->OnTriggerEnter(carCollider);
  EXPECT_LT(Currency(), 40);
  EXPECT_FALSE(trap->collider->enabled());
}

}  // namespace
}  // namespace run_test
