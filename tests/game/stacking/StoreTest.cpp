/*
 * Moves a carrier in and out of store triggers and checks which objects change containers, at what
 * rate and up to which limit. The carrier waits at x = 50, out of reach of the stores at the
 * origin, so a test can fill the stacks first and then start the visit by setting its position.
 * The steps after a move let the physics notice the entry or exit and give the jumps time to
 * finish. The last two tests leave the stores aside and follow a single cube, as it is caught by a
 * carrier and as its scale is animated.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/economy/MoneyManager.h"
#include "game/stacking/CollectableObjectBase.h"
#include "game/stacking/ContainerController.h"
#include "game/stacking/DollarStore.h"
#include "game/stacking/GetStore.h"
#include "game/stacking/SetStore.h"
#include "tests/game/stacking/StackingTest.h"

namespace stacking_test {
namespace {

// The layer number, not a mask: stores get it as the bit 1 << 8, while the carrier's object takes
// the number itself.
constexpr int kCarrierLayer = 8;

class StoreTest : public StackingTest {
protected:
  // A store with a trigger of 2 x 2 x 2 at `at`, reacting to the carrier layer, and its container.
  template <class Store> Store* MakeStore(engine::Vec3 at, ContainerObject*& container,
                                          StackObjectType type = StackObjectType::Cube, int maxValue = 0) {
    engine::GameObject* go = engine::GameObject::Create("Store");
    go->transform()->SetPosition(at);
    // The store stays inactive until it is complete. Its container is a child, so activating that
    // first has no effect until the store itself is activated at the end.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    go->GetComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    container = MakeContainer<ContainerSortSingle>("Stack", go->transform());
    // Replaces the Cube type that MakeContainer sets, and has to happen before activation.
    container->stackObjectType = type;
    Configure(container->gameObject()->AddComponent<ContainerRoomLimit>(), {{"maxValue", maxValue}});
    container->gameObject()->SetActive(true);
    auto* store = go->AddComponent<Store>();
    Configure(store, {{"mask", 1 << kCarrierLayer}});
    go->SetActive(true);
    return store;
  }

  // A kinematic carrier far from everything, with a container of `type`.
  ContainerObject* MakeCarrier(StackObjectType type = StackObjectType::Cube) {
    carrier = engine::GameObject::Create("Carrier");
    carrier->SetLayer(kCarrierLayer);
    carrier->transform()->SetPosition({50, 0, 0});
    carrier->AddComponent<engine::BoxCollider>();
    auto* body = carrier->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the carrier stays exactly where a test puts it, yet still
    // sets off the triggers.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    ContainerObject* back = MakeContainer<ContainerSortSingle>("Back", carrier->transform());
    // The carrier is already active, so the container starts as soon as it is activated and needs
    // its type before that.
    back->stackObjectType = type;
    back->gameObject()->SetActive(true);
    return back;
  }

  engine::GameObject* carrier = nullptr;
};

// The objects in the store and the frame time, then the transfer interval and the number of
// objects per move expected from them.
struct RateCase {
  int room;
  float frameDelta;
  float interval;
  int preCount;
};

class StoreRates : public StoreTest, public testing::WithParamInterface<RateCase> {
protected:
  // The frame time has to be set through the options, since the runtime is created with them
  // before the test body runs.
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = StoreTest::Options();
    options.frameDelta = GetParam().frameDelta;
    return options;
  }
};

TEST_P(StoreRates, AreFixedOnEntryFromTheStackAndMoveAtLeastOne) {
  MakeManager();
  ContainerObject* shelf = nullptr;
  auto* store = MakeStore<GetStore>({0, 0, 0}, shelf);
  MakeCarrier();
  Step(2);
  // The stack is filled before the carrier arrives, because the rate is taken from the count at
  // the moment of entry.
  for (int i = 0; i < GetParam().room; ++i) shelf->AddRoom(engine::Vec3(0, 0, 0));
  carrier->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_NE(store->TarContainer(), nullptr);
  EXPECT_FLOAT_EQ(store->Interval(), GetParam().interval);
  EXPECT_EQ(store->PreCount(), GetParam().preCount);
}

// The expected interval is 1 / room but at most 0.1 s, and the count is the whole intervals in a
// frame plus one. Room 16 gives 0.0625 s, and a frame of 0.25 s holds 4 of those, so 5. Room 8
// would give 0.125 s, is held to 0.1 s, and 2.5 intervals make 3.
INSTANTIATE_TEST_SUITE_P(Rates, StoreRates,
                         testing::Values(RateCase{0, 1.0f / 60, 0.1f, 1}, RateCase{20, 1.0f / 60, 0.05f, 1},
                                         RateCase{16, 0.25f, 0.0625f, 5}, RateCase{8, 0.25f, 0.1f, 3},
                                         RateCase{1000, 1.0f / 60, 0.001f, 17}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                           // The frame time is cut to whole milliseconds, so 1/60 s reads as 16,
                           // as in Room20Every16ms.
                           return "Room" + std::to_string(info.param.room) + "Every" +
                                  std::to_string(static_cast<int>(info.param.frameDelta * 1000)) + "ms";
                         });

TEST_F(StoreTest, GetStoreMovesObjectsToTheVisitorOnlyWhileItStaysAndOnlyOnceThereAreAny) {
  MakeManager();
  ContainerObject* shelf = nullptr;
  MakeStore<GetStore>({0, 0, 0}, shelf);
  ContainerObject* back = MakeCarrier();
  Step(2);
  carrier->transform()->SetPosition({0, 0, 0});
  Step(30);
  EXPECT_EQ(back->Room(), 0);  // registered, nothing to move
  // The carrier has not moved since it entered the empty store, so objects added later reach it
  // without a new entry.
  for (int i = 0; i < 5; ++i) shelf->AddRoom(engine::Vec3(0, 0, 0));
  Step(60);
  EXPECT_EQ(back->Room(), 5);
  EXPECT_EQ(shelf->Room(), 0);
  carrier->transform()->SetPosition({50, 0, 0});
  // Two frames let the store notice that the carrier has left before the next object is added.
  Step(2);
  shelf->AddRoom(engine::Vec3(0, 0, 0));
  Step(30);
  EXPECT_EQ(back->Room(), 5);
  EXPECT_EQ(shelf->Room(), 1);
}

TEST_F(StoreTest, SetStoreFillsItsContainerUpToItsLimitAndTheRestStaysOnTheCarrier) {
  MakeManager();
  ContainerObject* shelf = nullptr;
  MakeStore<SetStore>({0, 0, 0}, shelf, StackObjectType::Cube, 3);
  ContainerObject* back = MakeCarrier();
  Step(2);
  for (int i = 0; i < 5; ++i) back->AddRoom(engine::Vec3(50, 0, 0));
  carrier->transform()->SetPosition({0, 0, 0});
  Step(60);
  // Five are offered and the limit is 3, so the transfer stops there and the other two are not
  // lost.
  EXPECT_EQ(shelf->Room(), 3);
  EXPECT_EQ(back->Room(), 2);
}

TEST_F(StoreTest, DollarStorePaysEachDollarsValueWhenItLands) {
  MakeManager();
  ContainerObject* cash = nullptr;
  // Store and carrier use the same type, None, so that the dollars have a matching container to go
  // to.
  MakeStore<DollarStore>({0, 0, 0}, cash, StackObjectType::None);
  MakeCarrier(StackObjectType::None);
  Step(2);
  for (int i = 0; i < 3; ++i) cash->AddRoom(engine::Vec3(0, 0, 0));
  // The payment is measured as a difference, so the starting balance does not matter: three
  // dollars at 5 each add 15.
  const int before = MoneyManager::Instance().Currency();
  carrier->transform()->SetPosition({0, 0, 0});
  Step(60);
  EXPECT_EQ(cash->Room(), 0);
  EXPECT_EQ(MoneyManager::Instance().Currency(), before + 3 * 5);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(StoreTest, LooseCubeTouchingACarrierJumpsIntoItsContainerForItsType) {
  MakeManager();
  ContainerObject* back = MakeCarrier();
  // Deactivated while the controller is added, so that its container list is set before it starts.
  carrier->SetActive(false);
  auto* controller = carrier->AddComponent<ContainerController>();
  controller->cinfos = {back};
  carrier->SetActive(true);
  Step();
  CollectableObjectBase* cube =
      StackObjectManager::Instance()->GetCollectableObject(StackObjectType::Cube, {50, 3, 0}, engine::kQuatIdentity);
  ASSERT_NE(cube, nullptr);
  Step(120);  // falls onto the carrier
  EXPECT_EQ(back->Room(), 1);
  // Once caught, the cube is no longer driven by physics, and with its collider off it cannot
  // touch a carrier again.
  EXPECT_TRUE(cube->selfRigid->isKinematic());
  EXPECT_FALSE(cube->selfCollider->enabled());
}

TEST_F(StoreTest, SecondPunchCompletesTheFirstBeforeStarting) {
  MakeManager();
  CollectableObjectBase* cube =
      StackObjectManager::Instance()->GetCollectableObject(StackObjectType::Cube, {0, 0, 0}, engine::kQuatIdentity);
  ASSERT_NE(cube, nullptr);
  // Keeps the cube from falling during the test, so only the animation acts on it.
  cube->DisablePhysics();
  engine::Transform* render = cube->render.get();
  cube->PlayPunchScaleTween();
  Step(4);
  ASSERT_NE(render->localScale(), engine::Vec3(1.0f));
  cube->PlayPunchScaleTween();
  // Checked with no frame in between: the second call first brings the scale back to 1. Starting
  // from the half-finished scale would make the new punch work from, and return to, a distorted
  // size.
  EXPECT_EQ(render->localScale(), engine::Vec3(1.0f));
  Step(4);
  EXPECT_NE(render->localScale(), engine::Vec3(1.0f));
  Step(20);
  EXPECT_EQ(render->localScale(), engine::Vec3(1.0f));
}

}  // namespace
}  // namespace stacking_test
