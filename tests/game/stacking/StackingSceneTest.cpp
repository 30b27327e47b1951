// The stacking demo scene, headless: the carrier walks through the get store, the put store and
// the cash-in store while the generators fill the shelves.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "game/economy/MoneyManager.h"
#include "game/stacking/ContainerObject.h"
#include "game/stacking/WayPointWalker.h"
#include "tests/game/stacking/StackingTest.h"
#include "tests/support/TempDir.h"

namespace stacking_test {
namespace {

// Runs the demo with stored settings in a temporary folder, so counts carry over between runtimes
// within one test but not from one test to another.
class StackingScene : public StackingTest {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = StackingTest::Options();
    options.storeSettings = true;
    options.dataDir = data_.path() / "data";
    return options;
  }

  // Finds the scene by name, so its place in the build list may change. A negative index means it
  // is not listed, and the function then returns false without trying to load it.
  static bool LoadDemo() {
    if (!engine::Scenes::LoadBuildList()) return false;
    const int scene = engine::Scenes::BuildIndexOf("Demo/Stacking");
    return scene >= 0 && engine::Scenes::LoadSceneNow(scene);
  }

  engine::test::TempDir data_;

  // Returns null both when no object has this path and when the object has no ContainerObject, so
  // tests should check the result before using it.
  static ContainerObject* Container(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<ContainerObject>() : nullptr;
  }
};

TEST_F(StackingScene, CarrierTakesCubesPutsThemDownAndCashesIn) {
  ASSERT_TRUE(LoadDemo());
  ContainerObject* shelf = Container("CubeShelf/CubeStack");
  ContainerObject* back = Container("Carrier/Back");
  ContainerObject* drop = Container("DropShelf/DropStack");
  ContainerObject* cash = Container("CashDesk/Cash");
  ASSERT_TRUE(shelf && back && drop && cash);

  int mostOnBack = 0;
  // 1800 frames, half a minute of play at 60 frames a second. The highest load is tracked on the
  // way because the carrier puts its cubes down again.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Step();
    mostOnBack = std::max(mostOnBack, back->Room());
  }
  EXPECT_GT(mostOnBack, 0);
  EXPECT_LE(mostOnBack, 12);  // the carrier's limit
  EXPECT_GT(drop->Room(), 0);
  EXPECT_GT(MoneyManager::Instance().Currency(), 0);
  // Each dollar pays 5, so any other remainder would mean a payment that did not come from whole
  // dollars.
  EXPECT_EQ(MoneyManager::Instance().Currency() % 5, 0);
  EXPECT_LE(shelf->Room(), 30);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

// The demo's one control: a tap or Space holds the carrier where it is, the next one lets it go on.
TEST_F(StackingScene, APressHoldsTheCarrierAndTheNextLetsItGo) {
  engine::ScriptedInput script;
  // A tap lasting from frame 60 to 61 holds the carrier, and Space at frame 240 releases it.
  script.PointerDown(60, 300, 500).PointerUp(61).KeyPress(240, engine::KeyCode::Space);
  runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(script));
  ASSERT_TRUE(LoadDemo());
  engine::Transform* carrier = engine::GameObject::Find("Carrier")->transform();
  auto* walker = carrier->gameObject()->GetComponent<WayPointWalker>();
  Step(62);
  ASSERT_TRUE(walker->Held());
  const engine::Vec3 held = carrier->position();
  // This brings the run to frame 232, still short of the second press at 240; the 30 frames after
  // it go past that press.
  Step(170);
  EXPECT_EQ(carrier->position(), held);
  Step(30);
  EXPECT_FALSE(walker->Held());
  EXPECT_NE(carrier->position(), held);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(StackingScene, ContainerCountsSurviveARestart) {
  ASSERT_TRUE(LoadDemo());
  Step(60 * 12);
  // Copied into plain ints because the containers do not outlive the runtime that is destroyed
  // below.
  const int shelf = Container("CubeShelf/CubeStack")->Room(), back = Container("Carrier/Back")->Room(),
            drop = Container("DropShelf/DropStack")->Room(), cash = Container("CashDesk/Cash")->Room();
  // If every count were zero, the comparisons at the end would pass even with nothing restored.
  ASSERT_GT(shelf + back + drop + cash, 0);

  // A new run on the same data folder, the scene loaded again.
  runtime_.reset();
  runtime_ = std::make_unique<engine::Runtime>(Options());
  // SetUp did this for the first runtime only, so the new one needs its own call.
  UpdateManager::Instance();
  ASSERT_TRUE(LoadDemo());
  // A single frame is enough for the restore. More would let the carrier and the generators change
  // the counts before they are compared.
  Step();
  EXPECT_EQ(Container("CubeShelf/CubeStack")->Room(), shelf);
  EXPECT_EQ(Container("Carrier/Back")->Room(), back);
  EXPECT_EQ(Container("DropShelf/DropStack")->Room(), drop);
  EXPECT_EQ(Container("CashDesk/Cash")->Room(), cash);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace stacking_test
