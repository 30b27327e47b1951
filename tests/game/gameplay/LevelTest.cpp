/*
 * Checks how a level is set up and reset: hit points scaled by upgrades and progress, the order in
 * which items are collected, colliders that wait, and the return to the start after a failure.
 * Further tests cover the helpers that lay out, swing and replace objects, and the mapping of
 * placed objects to item templates. Saved values are written before Loader and Boot, because the
 * level takes them in while it is being built. Layout and swing results are read right after the
 * call, whereas continued swinging needs stepped frames.
 */
#include "tests/game/gameplay/LevelTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/gameplay/AttackPixelItem.h"
#include "game/gameplay/DecisionDoor.h"
#include "game/gameplay/ItemCollection.h"
#include "game/gameplay/LevelEditConfig.h"
#include "game/gameplay/ReplaceObjects.h"
#include "game/gameplay/Trap.h"

namespace run_test {
namespace {

class LevelLayoutTest : public LevelTest {
protected:
  // Accepts a plain name or a path such as Gates_1/Gates_1_L, and gives null when the object or
  // the component is absent.
  template <class T> static T* Item(const std::string& name) {
    engine::Transform* found = SceneManager::Instance()->curLevel()->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }
};

// The target cases fit 1 + 0.05 per Hurt level above 1 + 0.15 per Pixel_Gun level above 1, and the
// money cases fit 1 + 0.1 per level. For the last row, 10 × (1 + 1.45 + 0.6) = 30.5, which is
// floored to 30, and 10 × 1.9 = 19.
TEST(LevelHpTest, MultipliersFollowUpgradesAndLevel) {
  struct Case {
    int hurt, pixelGun, level;
    float hp, target, money;
  } cases[] = {{1, 1, 0, 20, 20, 20}, {11, 3, 0, 20, 36, 20}, {1, 1, 5, 40, 40, 60}, {30, 5, 9, 10, 30, 19}};
  for (const Case& c : cases) {
    // Adds the inputs to the failure message, since both expectations are shared by all the rows.
    SCOPED_TRACE(testing::Message() << "Hurt " << c.hurt << ", Pixel_Gun " << c.pixelGun << ", level " << c.level);
    EXPECT_EQ(std::floor(c.hp * Level::TargetHpMultiplier(c.hurt, c.pixelGun)), c.target);
    EXPECT_EQ(std::floor(c.hp * Level::MoneyHpMultiplier(c.level)), c.money);
  }
}

TEST_F(LevelLayoutTest, TargetsScaleWithHurtAndPixelGun) {
  PlayerPrefsHelp::Save("Hurt", 11);
  PlayerPrefsHelp::Save("Pixel_Gun", 3);
  Loader({1});
  Boot();
  // 12 × 1.8 is 21.6, so the expected 21 shows that fractions are cut and not rounded.
  EXPECT_EQ(Item<AttackPixelItem>("Target_2")->TotalHp(), 21.0f) << "12 × (1 + 0.5 + 0.3), in whole hit points";
  EXPECT_EQ(Item<AttackMoneyItem>("Money_1")->TotalHp(), 40.0f) << "the first level keeps the authored hp";
}

TEST_F(LevelLayoutTest, MoneyBlocksGrowWithTheLevelCounter) {
  // The counter starts at 0, so 5 means the sixth level. With five levels in the list it wraps
  // round to the first layout, while the money multiplier goes on growing.
  PlayerPrefsHelp::Save(LevelManager::LevelKey, 5);
  Loader({1, 2, 3, 4, 5});
  Boot();
  ASSERT_EQ(CurName(), "Level_1");
  EXPECT_EQ(Item<AttackMoneyItem>("Money_1")->TotalHp(), 60.0f) << "40 × 1.5 on the sixth level";
  // Targets depend on upgrades alone, so the counter leaves this one at its authored 12.
  EXPECT_EQ(Item<AttackPixelItem>("Target_2")->TotalHp(), 12.0f);
}

TEST_F(LevelLayoutTest, ItemsAreCollectedInHierarchyOrder) {
  Loader({3});
  Boot();
  Level* level = SceneManager::Instance()->curLevel();
  std::vector<std::string> names;
  for (const auto& item : level->items) names.push_back(item->gameObject()->name());
  // Gates sit under a parent object and are still listed in place, so the search goes into
  // children depth first. Code that walks the items sees them in this order.
  EXPECT_EQ(names, (std::vector<std::string>{"Gates_1_L", "Gates_1_R", "Gates_2_L",   "Gates_2_R",   "Target_1",
                                             "Target_2",  "Target_3",  "Target_4",    "Target_5",    "Target_6",
                                             "Wall_1_1",  "Wall_1_2",  "Wall_1_3",    "Trap_1",      "Trap_2",
                                             "Money_1",   "Money_2",   "Money_End_1", "Money_End_2", "Money_End_3"}));
  // The money list holds the two Money and three Money_End blocks, which are in the full list too.
  EXPECT_EQ(level->moneyItems.size(), 5u);
}

TEST_F(LevelLayoutTest, MoneyCollidersWaitForTheUpgradeStop) {
  Loader({1});
  Boot();
  Level* level = SceneManager::Instance()->curLevel();
  for (const auto& money : level->moneyItems) EXPECT_FALSE(money->collider->enabled());
  level->EnableMoneyCollider();
  for (const auto& money : level->moneyItems) EXPECT_TRUE(money->collider->enabled());
  // The colliders were switched on just above, so this checks that a new attempt turns them off
  // again and does not merely find them off.
  Switch(GameState::Fail);
  Switch(GameState::Ready);
  for (const auto& money : level->moneyItems)
    EXPECT_FALSE(money->collider->enabled()) << "every attempt starts untouchable";
}

TEST_F(LevelLayoutTest, RetryResetsEveryItemAndThePlayer) {
  Loader({3});
  Player* player = Boot();
  auto* target = Item<AttackPixelItem>("Target_1");
  auto* gate = Item<DecisionDoor>("Gates_1/Gates_1_L");
  auto* trap = Item<Trap>("Trap_1");
  Switch(GameState::Playing);
  // Player, target, gate and trap are each disturbed first; otherwise the checks after the retry
  // would pass on untouched objects.
  player->transform()->SetPosition({1.0f, 0.0f, 40.0f});
  target->ReciveDamage(3.0f);
  gate->collider->SetEnabled(false);
  trap->BreakContainerPixels();
  ASSERT_FALSE(trap->collider->enabled());

  Switch(GameState::Fail);
  Switch(GameState::Ready);  // the failure window's retry
  EXPECT_EQ(target->RealHp(), target->TotalHp());
  EXPECT_TRUE(gate->collider->enabled());
  EXPECT_TRUE(trap->collider->enabled());
  EXPECT_EQ(player->transform()->position().x, 0.0f);
  // No frame has been stepped since Ready, so the player must be moved inside the state change.
  // Height is left out of the comparison.
  EXPECT_EQ(player->transform()->position().z, 0.0f) << "on the start point, at once";
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

class ItemCollectionTest : public LevelTest {
protected:
  // A swinging collection of `n` children at local z = 0, 2, 4, ..., enabled when built.
  static ItemCollection* Swinging(int n, float angle, bool autoAnim) {
    engine::GameObject* go = engine::GameObject::Create("Collection");
    // The object is inactive while it is being built, because the collection places its children
    // when it is enabled. Enabled earlier, it would do so with default settings and no children.
    go->SetActive(false);
    auto* collection = go->AddComponent<ItemCollection>();
    collection->sAnim = true;
    collection->autoAnim = autoAnim;
    collection->angle = angle;
    for (int k = 0; k < n; ++k) {
      engine::GameObject* child = engine::GameObject::Create("Item");
      child->transform()->SetParent(go->transform());
      child->transform()->SetLocalPosition({0.0f, 1.0f, 2.0f * static_cast<float>(k)});
    }
    go->SetActive(true);
    return collection;
  }
  static float X(ItemCollection* c, int k) { return c->transform()->GetChild(k)->localPosition().x; }
};

// A collection without autoAnim is placed as if the time were 1: child k gets x = 3 sin(1 + k ×
// angle). At a quarter turn the first three children are at about 2.52, 1.62 and -2.52.
TEST_F(ItemCollectionTest, SwingPhasesStepByAngle) {
  ItemCollection* together = Swinging(3, 0.0f, false);
  ItemCollection* quarter = Swinging(3, std::numbers::pi_v<float> / 2.0f, false);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(X(together, k), 3.0f * std::sin(1.0f), 1e-5f) << "angle 0 moves all together";
    EXPECT_NEAR(X(quarter, k), 3.0f * std::sin(1.0f + std::numbers::pi_v<float> / 2.0f * static_cast<float>(k)), 1e-5f);
    EXPECT_EQ(quarter->transform()->GetChild(k)->localPosition().z, 2.0f * static_cast<float>(k)) << "y and z kept";
  }
  EXPECT_EQ(quarter->items.size(), 3u);
}

TEST_F(ItemCollectionTest, OnlyAutoAnimKeepsSwinging) {
  ItemCollection* placed = Swinging(2, 0.5f, false);
  ItemCollection* swinging = Swinging(2, 0.5f, true);
  const float placedX = X(placed, 1);
  Step(30);
  EXPECT_EQ(X(placed, 1), placedX) << "placed once when enabled";
  // The time is read after stepping, so it is the time the last update used, and child 1 is offset
  // by one angle of 0.5.
  const float t = engine::Time::time();
  EXPECT_NEAR(X(swinging, 1), 3.0f * std::sin(t + 0.5f), 1e-4f);
  // Disabling must also end the updates; a collection still registered would go on moving its
  // hidden children.
  swinging->gameObject()->SetActive(false);
  const float stopped = X(swinging, 1);
  Step(20);
  EXPECT_EQ(X(swinging, 1), stopped) << "left the dispatcher when disabled";
}

// The grid is centred on the parent. Three columns 2 apart lie at x = -2, 0 and 2, and two rows 4
// apart at z = -2 and 2, so the first child is at (-2, -2) and the last at (2, 2).
TEST_F(ItemCollectionTest, CreateItemsLaysOutACentredGrid) {
  engine::GameObject* go = engine::GameObject::Create("Collection");
  auto* collection = go->AddComponent<ItemCollection>();
  // A child left from before must be gone as soon as CreateItems returns: the count below is 6,
  // not 7, with no frame in between.
  engine::GameObject::Create("Old")->transform()->SetParent(go->transform());
  collection->item = engine::Resources::Load<Trap>("Prefabs/Trap");
  collection->size = {3, 2};
  collection->space = {2.0f, 4.0f};
  collection->CreateItems();
  ASSERT_EQ(go->transform()->childCount(), 6);
  EXPECT_EQ(go->transform()->GetChild(0)->localPosition(), (engine::Vec3{-2.0f, 0.0f, -2.0f}));
  EXPECT_EQ(go->transform()->GetChild(5)->localPosition(), (engine::Vec3{2.0f, 0.0f, 2.0f}));
  EXPECT_EQ(go->transform()->GetChild(3)->gameObject()->name(), "Trap");

  collection->sAnim = true;  // a swinging collection is one column
  // Swinging forces the width to 1, and this overwrites the stored size. Of the 3 by 2 grid a
  // column of two remains, centred at x = 0.
  collection->CreateItems();
  EXPECT_EQ(collection->size.x, 1);
  ASSERT_EQ(go->transform()->childCount(), 2);
  EXPECT_EQ(go->transform()->GetChild(1)->localPosition(), (engine::Vec3{0.0f, 0.0f, 2.0f}));
}

TEST_F(LevelLayoutTest, ReplaceSwapsEveryChildInPlace) {
  engine::GameObject* go = engine::GameObject::Create("Row");
  auto* replace = go->AddComponent<ReplaceObjects>();
  replace->replaceTarget = engine::Resources::LoadTemplate("Prefabs/Trap");
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* child = engine::GameObject::Create("Marker");
    child->transform()->SetParent(go->transform());
    // Distinct world positions show that each replacement takes the place of its own marker and
    // that the order of the children is kept.
    child->transform()->SetPosition({static_cast<float>(i), 0.0f, 5.0f});
  }
  replace->Replace();
  ASSERT_EQ(go->transform()->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* child = go->transform()->GetChild(i);
    EXPECT_EQ(child->gameObject()->name(), "Trap_" + std::to_string(i));
    EXPECT_EQ(child->position(), (engine::Vec3{static_cast<float>(i), 0.0f, 5.0f}));
    EXPECT_NE(child->gameObject()->GetComponent<Trap>(), nullptr);
  }
}

TEST_F(LevelLayoutTest, EditConfigMapsObjectsBackToTemplates) {
  auto* config = engine::Resources::Load<LevelEditConfig>(LevelEditConfig::DefaultPath);
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->RoadWidth, 5.6f);
  EXPECT_FLOAT_EQ(config->RoadOffset(), 54.6f);
  const std::vector<std::string> names = config->GetItemList();
  ASSERT_GT(names.size(), 1u);
  EXPECT_EQ(names[0], "None");
  // Index 0 is the "None" entry, so callers have to expect a null item for it.
  EXPECT_EQ(config->GetItem(0), nullptr);

  engine::GameObject* none = engine::GameObject::Create("None");
  engine::GameObject* trap = engine::GameObject::Create("Trap");
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  // The lookup goes by name: the object called Trap is bare, yet the result carries a Trap
  // component. Both mentions of it are kept, so repeated input gives repeated output.
  const std::vector<LevelItemBase*> found = config->TryConvert({none, trap, stranger, trap});
  ASSERT_EQ(found.size(), 2u) << "\"None\" and unknown names map to nothing";
  EXPECT_EQ(found[0]->gameObject()->name(), "Trap");
  EXPECT_NE(dynamic_cast<Trap*>(found[0]), nullptr);
}

}  // namespace
}  // namespace run_test
