/*
 * Checks how a container counts, stores and restores its objects, and how limits, sorters, a
 * generator and a controller act on it. The tests create the stack object manager first, build the
 * container on an inactive object, set it up, then activate it and step frames. That order matters
 * because activation starts the restore from the stored count, so the limit and the stored value
 * must be in place by then. Counts are stored under the component ID from PlayerPrefsHelp, which
 * is how tests plant a value beforehand or read it afterwards. Tests that look at placed objects
 * step 30 frames first to let the jumps land.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/resources/ResourceCollection.h"
#include "game/stacking/CollectableObjectBase.h"
#include "game/stacking/ContainerAutoGenerate.h"
#include "game/stacking/ContainerController.h"
#include "tests/game/stacking/StackingTest.h"

namespace stacking_test {
namespace {

class ContainerObjectTest : public StackingTest {};

TEST_F(ContainerObjectTest, SavedCountIsRebuiltBeforeTheFirstTickAndSavedAfterEveryChange) {
  MakeManager();
  ContainerObject* container = MakeContainer("Shelf");
  // The key is worked out while the object is still inactive, and it must equal the ID the
  // container reports once it is active.
  const std::string id = PlayerPrefsHelp::GetComponentID(container);
  PlayerPrefsHelp::Save(id, 3);
  container->gameObject()->SetActive(true);
  EXPECT_EQ(container->ID(), id);
  Step();
  EXPECT_EQ(container->Room(), 3);

  ASSERT_NE(container->SubRoom(), nullptr);
  // Each change is stored at once, without a frame between: 3 restored, 2 after SubRoom, 3 after
  // AddRoom, 0 after Clear. The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(PlayerPrefsHelp::GetInt(id, -1), 2);
  container->AddRoom(engine::Vec3(0.0f));
  EXPECT_EQ(PlayerPrefsHelp::GetInt(id, -1), 3);
  container->Clear();
  EXPECT_EQ(container->Room(), 0);
  EXPECT_EQ(PlayerPrefsHelp::GetInt(id, -1), 0);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ContainerObjectTest, AsyncLoadAddsOneObjectPerFrameDuringStartUpLoading) {
  MakeManager();
  ContainerObject* container = MakeContainer("Shelf");
  // Set before activation, so that the restore waits for the resource loading and does not happen
  // at once.
  container->asynLoad = true;
  PlayerPrefsHelp::Save(PlayerPrefsHelp::GetComponentID(container), 3);
  container->gameObject()->SetActive(true);
  int reported = -1;
  container->RegistOnRoomChangeAction([&](int room) { reported = room; });
  EXPECT_EQ(reported, -1);  // told when loading completes
  Step();
  // Loading has not been started yet, so a frame passes without restoring anything.
  EXPECT_EQ(container->Room(), 0);

  bool done = false;
  ORLEQ::Manager::ResourceCollection::Instance().RegistOnCompleteAction([&] { done = true; });
  ORLEQ::Manager::ResourceCollection::Instance().Load();
  std::vector<int> rooms;
  // The cap of ten frames turns a load that never completes into a failed assertion and not an
  // endless loop.
  for (int frame = 0; frame < 10 && !done; ++frame) {
    Step();
    rooms.push_back(container->Room());
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(container->Room(), 3);
  // Never more than one more than the frame before.
  for (std::size_t i = 1; i < rooms.size(); ++i) EXPECT_LE(rooms[i] - rooms[i - 1], 1);
  // The callback's last report is the full restored count, replacing the -1 it was given at the
  // start.
  EXPECT_EQ(reported, 3);
}

// A limit and how many of the offered objects should fit under it.
struct LimitCase {
  int maxValue;
  int accepted;  // of 5 offered
};

class ContainerLimits : public ContainerObjectTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(ContainerLimits, MaxValueOfZeroOrLessMeansNoCap) {
  MakeManager();
  ContainerObject* container = MakeContainer("Shelf");
  // The limit component goes on before activation, while the container is still being set up.
  Configure(container->gameObject()->AddComponent<ContainerRoomLimit>(), {{"maxValue", GetParam().maxValue}});
  container->gameObject()->SetActive(true);
  Step();
  int accepted = 0;
  // AddRoom returns whether the object was taken, so the sum is the number accepted.
  for (int i = 0; i < 5; ++i) accepted += container->AddRoom(engine::Vec3(0.0f));
  EXPECT_EQ(accepted, GetParam().accepted);
  // With a limit of 2 or 5 the five offers fill the container. With 0 or -3 it is never full,
  // however many it holds.
  EXPECT_EQ(container->ReachMaxRoom(), GetParam().maxValue > 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, ContainerLimits,
                         testing::Values(LimitCase{0, 5}, LimitCase{-3, 5}, LimitCase{2, 2}, LimitCase{5, 5}),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                           const int v = info.param.maxValue;
                           // GoogleTest names may not contain a minus sign, so -3 becomes Minus3.
                           return (v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v));
                         });

// A stored count that cannot be right, the limit it meets, the count restored in its place and the
// text expected in the log. A maxValue of 0 stands for a container with no limit component.
struct DamagedCase {
  int stored;
  int maxValue;
  int restored;
  const char* line;
};

class DamagedCounts : public ContainerObjectTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedCounts, AreClampedToTheLimitWithOneErrorLine) {
  MakeManager();
  ContainerObject* container = MakeContainer("Shelf");
  // Without the component the container falls back on its own ceiling, kMaxRestoredRoom, which the
  // third case needs.
  if (GetParam().maxValue != 0)
    Configure(container->gameObject()->AddComponent<ContainerRoomLimit>(), {{"maxValue", GetParam().maxValue}});
  // Planted before activation, as the count is read only when the container starts.
  PlayerPrefsHelp::Save(PlayerPrefsHelp::GetComponentID(container), GetParam().stored);
  container->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(container->Room(), GetParam().restored);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged(GetParam().line)) << log_->Text();
}

// Values are clamped to the nearer end of the range: -4 to 0, 999999 to the limit of 5, and the
// largest int to 10000, which keeps a damaged setting from creating billions of objects.
INSTANTIATE_TEST_SUITE_P(
    Counts, DamagedCounts,
    testing::Values(DamagedCase{-4, 5, 0, "ContainerObject Shel: stored count -4 is outside 0..5; restoring 0"},
                    DamagedCase{999999, 5, 5, "stored count 999999 is outside 0..5; restoring 5"},
                    DamagedCase{std::numeric_limits<int>::max(), 0, ContainerObject::kMaxRestoredRoom,
                                "is outside 0..10000; restoring 10000"}),
    [](const testing::TestParamInfo<DamagedCase>& info) {
      // Names go by position, so they must be kept in step with the order of the values above.
      return std::string(info.index == 0 ? "Negative" : info.index == 1 ? "AboveTheLimit" : "AbsurdWithoutLimit");
    });

TEST_F(ContainerObjectTest, TwoContainersUnderOneStorageKeyAreReported) {
  MakeManager();
  // The top-most name is not part of the key, so both keys are the same.
  engine::GameObject* left = engine::GameObject::Create("LeftShelf");
  engine::GameObject* right = engine::GameObject::Create("RightShelf");
  MakeContainer("Stack", left->transform())->gameObject()->SetActive(true);
  MakeContainer("Stack", right->transform())->gameObject()->SetActive(true);
  // One error for the pair, not one for each container.
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("ContainerObject StackStack: Stack stores its count under the same key")) << log_->Text();
}

TEST_F(ContainerObjectTest, RecycleContainerSubRoomHandsOutAFreshObjectAtTheContainer) {
  MakeManager();
  ContainerObject* container = MakeContainer("Bin");
  container->gameObject()->transform()->SetPosition({4, 1, 2});
  container->gameObject()->SetActive(true);
  Step();
  ASSERT_TRUE(container->AddRoom(engine::Vec3(0, 3, 0)));
  ASSERT_TRUE(container->AddRoom(engine::Vec3(0, 3, 0)));
  Step(30);  // the jumps land and the objects go back to the pool
  // The added objects are back in the pool by now, so the container has to fetch one and place it
  // at its own position, not at the point where the jumps began.
  CollectableObjectBase* out = container->SubRoom();
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->gameObject()->activeInHierarchy());
  EXPECT_EQ(out->transform()->position(), engine::Vec3(4, 1, 2));
  EXPECT_EQ(container->Room(), 1);
  // The slots follow the count: two added, one taken, one left.
  EXPECT_EQ(container->containerSortBase()->SlotCount(), 1);
}

TEST_F(ContainerObjectTest, MultiSorterFillsTwoColumnsInTurnHalfAUnitApart) {
  MakeManager();
  ContainerObject* container = MakeContainer<ContainerSortMulti>("Rack");
  engine::GameObject* rack = container->gameObject();
  // The height is the vertical distance between layers within a column.
  Configure(rack->GetComponent<ContainerSortMulti>(), {{"height", 0.5}});
  // Both columns are attached while the rack is inactive, so the sorter finds them when it starts.
  engine::GameObject* col0 = engine::GameObject::Create("Col0");
  engine::GameObject* col1 = engine::GameObject::Create("Col1");
  col0->transform()->SetParent(rack->transform(), false);
  col1->transform()->SetParent(rack->transform(), false);
  col1->transform()->SetLocalPosition({1, 0, 0});
  rack->SetActive(true);
  Step();
  for (int i = 0; i < 4; ++i) { ASSERT_TRUE(container->AddRoom(engine::Vec3(0, 2, -3))); }
  Step(30);
  // Objects alternate between the columns and rise by one layer after each full round: the third,
  // index 2, goes back to the first column at 0.5.
  const std::vector<engine::Transform*> columns{col0->transform(), col1->transform(), col0->transform(),
                                                col1->transform()};
  const std::vector<float> heights{0, 0, 0.5f, 0.5f};
  for (std::size_t i = 0; i < 4; ++i) {
    engine::Transform* column = columns[i];
    const auto& kids = column->children();
    // Dividing by the two columns gives the layer, which is also the child index: objects 0 and 1
    // are child 0 of their columns, 2 and 3 are child 1.
    const engine::Transform* placed = kids[i / 2];
    EXPECT_EQ(placed->localPosition(), engine::Vec3(0, heights[i], 0)) << i;
  }
  EXPECT_EQ(col0->transform()->childCount(), 2);
  EXPECT_EQ(col1->transform()->childCount(), 2);
}

TEST_F(ContainerObjectTest, FreeSorterDropsObjectsInLooseWithPhysicsButNotTheirOwnCollider) {
  MakeManager();
  ContainerObject* bin = MakeContainer<ContainerSortFree>("Bin");
  bin->gameObject()->transform()->SetPosition({0, 2, 0});
  bin->gameObject()->SetActive(true);
  Step();
  ASSERT_TRUE(bin->AddRoom(engine::Vec3(3, 2, 0)));
  Step(30);
  // Loose objects take no slot, as physics decides where they come to rest.
  EXPECT_EQ(bin->containerSortBase()->SlotCount(), 0);
  engine::Transform* placed = bin->transform()->GetChild(0);
  auto* cube = placed->GetComponent<CollectableObjectBase>();
  // The body moves freely and falls, but it collides through the collider of its render part, with
  // its own collider switched off.
  EXPECT_FALSE(cube->selfRigid->isKinematic());
  EXPECT_TRUE(cube->selfRigid->useGravity());
  EXPECT_FALSE(cube->selfCollider->enabled());
  EXPECT_TRUE(cube->renderCollider->enabled());
}

TEST_F(ContainerObjectTest, GeneratorAddsOneObjectPerIntervalUntilTheContainerIsFull) {
  MakeManager();
  ContainerObject* shelf = MakeContainer<ContainerSortSingle>("Shelf");
  Configure(shelf->gameObject()->AddComponent<ContainerRoomLimit>(), {{"maxValue", 4}});
  shelf->gameObject()->SetActive(true);
  engine::GameObject* go = engine::GameObject::Create("Generator");
  // Kept inactive until the container and the interval are set, so the generator does not start
  // without them.
  go->SetActive(false);
  auto* generator = go->AddComponent<ContainerAutoGenerate>();
  generator->container = shelf;
  generator->interval = 0.5f;
  go->SetActive(true);
  Step(70);  // past 0.5 s and past 1.0 s after the first
  EXPECT_EQ(shelf->Room(), 2);
  // SetUpdate switches the component itself on or off, and the next 120 frames, worth several
  // intervals, add nothing.
  generator->SetUpdate(false);
  EXPECT_FALSE(generator->enabled());
  Step(120);
  EXPECT_EQ(shelf->Room(), 2);
  generator->SetUpdate(true);
  // Enough time for about eight more objects, but only two places are left, so the count stops at
  // the limit of 4 and no error is logged.
  Step(240);
  EXPECT_EQ(shelf->Room(), 4);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ContainerObjectTest, ControllerAnswersByTypeAndNothingAfterClear) {
  MakeManager();
  ContainerObject* container = MakeContainer("Back");
  container->gameObject()->SetActive(true);
  engine::GameObject* carrier = engine::GameObject::Create("Carrier");
  carrier->SetActive(false);
  auto* controller = carrier->AddComponent<ContainerController>();
  // The list is filled before activation, so the controller has its containers when it starts.
  controller->cinfos = {container};
  carrier->SetActive(true);
  Step();
  EXPECT_EQ(controller->GetContainer(StackObjectType::Cube), container);
  EXPECT_EQ(controller->GetContainer(StackObjectType::None), nullptr);
  // The message says that type None does not exist in the container controller.
  EXPECT_TRUE(Logged("容器控制器内类型None不存在"));
  container->AddRoom(engine::Vec3(0.0f));
  // Clear empties the containers and also forgets them, so a type that was found before is now
  // reported as missing.
  controller->Clear();
  EXPECT_EQ(container->Room(), 0);
  EXPECT_EQ(controller->GetContainer(StackObjectType::Cube), nullptr);
  EXPECT_TRUE(Logged("容器控制器内类型Cube不存在"));
  // One error for each of the two failed lookups; the successful one logs nothing.
  EXPECT_EQ(ErrorCount(), 2);
}

}  // namespace
}  // namespace stacking_test
