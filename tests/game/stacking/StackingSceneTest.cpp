// The stacking demo scene, headless: the carrier walks through the get store, the put store and
// the cash-in store while the generators fill the shelves.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "game/economy/MoneyManager.h"
#include "game/stacking/ContainerObject.h"
#include "game/stacking/WayPointWalker.h"
#include "tests/game/stacking/StackingTest.h"

namespace stacking_test {
namespace {

class StackingScene : public StackingTest {
protected:
  static ContainerObject* Container(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<ContainerObject>() : nullptr;
  }
};

TEST_F(StackingScene, CarrierTakesCubesPutsThemDownAndCashesIn) {
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  const int scene = engine::Scenes::BuildIndexOf("Demo/Stacking");
  ASSERT_GE(scene, 0);
  ASSERT_TRUE(engine::Scenes::LoadSceneNow(scene));
  ContainerObject* shelf = Container("CubeShelf/Stack");
  ContainerObject* back = Container("Carrier/Back");
  ContainerObject* drop = Container("DropShelf/Stack");
  ContainerObject* cash = Container("CashDesk/Cash");
  ASSERT_TRUE(shelf && back && drop && cash);

  int mostOnBack = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Step();
    mostOnBack = std::max(mostOnBack, back->Room());
  }
  EXPECT_GT(mostOnBack, 0);
  EXPECT_LE(mostOnBack, 12);  // the carrier's limit
  EXPECT_GT(drop->Room(), 0);
  EXPECT_GT(MoneyManager::Instance().Currency(), 0);
  EXPECT_EQ(MoneyManager::Instance().Currency() % 5, 0);
  EXPECT_LE(shelf->Room(), 30);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace stacking_test
