// The shipped guide file, walked from a fresh data folder over a stand-in of the first level and
// of the game's windows (tests/data/guide), with the object names the file names; then a second
// start of the game, which presents nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TemplateBuilder.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/guide/Guide3DSystem.h"
#include "tests/game/guide/GuideTest.h"

namespace guide_test {
namespace {

using ORLEQ::Manager::Guide3DSystem;
using ORLEQ::Manager::GuideManager;

class ShippedGuideTest : public GuideTest {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = GuideTest::Options();
    options.storeSettings = true;
    return options;
  }
  void SetUp() override {
    GuideTest::SetUp();
    UseShippedGuide();
  }
  void UseShippedGuide() { engine::Application::state().streamingAssetsPath = PIXELWAY_CONTENT_DIR "/StreamingAssets"; }
  // Builds the objects of a stand-in file, under `parent` or as roots.
  void Build(const char* file, engine::Transform* parent) {
    const std::filesystem::path path = std::filesystem::path(PIXELWAY_TEST_DATA_DIR) / "guide" / file;
    const nlohmann::json scene = nlohmann::json::parse(engine::test::ReadAll(path));
    engine::TemplateBuilder builder(runtime_->world(), path.string(), false);
    for (const nlohmann::json& node : scene["objects"]) builder.Build(node, parent, path.string());
    builder.ResolveReferences(nullptr);
  }
  void Press(float x, float y) {
    SetInput(
        engine::ScriptedInput().PointerDown(runtime_->frameCount() + 1, x, y).PointerUp(runtime_->frameCount() + 2));
    Step(25);
  }
  void DriveTo(const char* name) {
    engine::GameObject::FindWithTag(Tag::Player)
        ->transform()
        ->SetPosition(engine::GameObject::Find(name)->transform()->position() + engine::Vec3(0, 0, -1));
    Step(60);
  }
  int Stored() { return PlayerPrefsHelp::GetInt(GuideManager::GuideIndexKey, -1); }
};

TEST_F(ShippedGuideTest, EveryStepIsWalkedOnceAndTheSecondStartPresentsNothing) {
  Build("WindowsStandIn.json", uiRoot_->transform());
  Build("FirstLevelStandIn.json", nullptr);
  GuideManager* manager = StartGuideScene();
  ASSERT_EQ(manager->Infos().size(), 8u);
  int finished = 0;
  manager->RegistOnGuideFinishAction([&finished] { ++finished; });
  Step(2);

  Press(540, 300);  // touch to start: anywhere
  EXPECT_EQ(Stored(), 1);
  Press(300, 700);  // slide to steer: anywhere
  EXPECT_EQ(Stored(), 2);
  EXPECT_FALSE(Panel()->gameObject()->activeSelf()) << "a world step hides the window";
  DriveTo("GuideGate");
  EXPECT_EQ(Stored(), 3);
  EXPECT_TRUE(Panel()->gameObject()->activeSelf());
  Press(540, 1500);
  EXPECT_EQ(Stored(), 4);
  DriveTo("UpgradeTrigger");
  EXPECT_EQ(Stored(), 5);
  Press(1000, 1700);  // away from the highlighted button: not counted
  EXPECT_EQ(Stored(), 5);
  Press(290, 360);  // the paving button
  EXPECT_EQ(Stored(), 6);
  Press(700, 1200);
  EXPECT_EQ(Stored(), 7);
  DriveTo("GuideMoneyBlock");
  EXPECT_EQ(Stored(), 8);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();

  // The second start of the game, with the same data folder.
  runtime_.reset();
  runtime_ = std::make_unique<engine::Runtime>(Options());
  UseShippedGuide();
  Build("FirstLevelStandIn.json", nullptr);
  UpdateManager::Instance();
  auto* again = engine::GameObject::Create("GuideManager")->AddComponent<GuideManager>();
  int calls = 0;
  again->RegistOnGuideUIResumeAction([&calls] { ++calls; });
  again->RegistOnGuide3DResumeAction([&calls] { ++calls; });
  again->RegistOnGuideFinishAction([&calls] { ++calls; });
  EXPECT_EQ(again->CurrentIndex(), 8);
  DriveTo("GuideGate");
  EXPECT_EQ(Stored(), 8);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace guide_test
