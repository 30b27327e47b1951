// The game-state owner's start-up: the window registry is initialised when it is created, the
// matchable controls are adapted to tablet-shaped screens, and loading starts before its first tick.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/resources/ResourceCollection.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/WinAttribute.h"
#include "tests/game/ui/framework/UiFrameworkTest.h"

namespace ui_test {
namespace {

using ORLEQ::Manager::GameManager;
using ORLEQ::Manager::ResourceCollection;
using ORLEQ::Manager::UIManager;
using ORLEQ::UIFramework::WinEnum;
using ORLEQ::UIFramework::WinType;

class GameStartupTest : public UiFrameworkTest {
protected:
  void SetUp() override {
    UiFrameworkTest::SetUp();
    // Registered before any test creates the GameManager, since the window registry is set up at
    // that moment and builds the windows it knows of.
    WinAttribute::Register<MainPanel>("MainPanel", WinAttribute(WinEnum::Main, "UI/Main", WinType::Normal));
  }
};

struct ScreenCase {
  const char* name;
  int width, height;
  bool adapted;
};
// Found by GoogleTest through the argument's type; without it a failing case would be shown as raw
// bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// Singletons live for the process, so each screen is its own test case (its own process).
class GameStartupScreenTest : public GameStartupTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(GameStartupScreenTest, MatchableControlsAreAdaptedOnlyOnTabletShapedScreens) {
  const ScreenCase c = GetParam();
  // The resolution must be in place before the first Instance() call, as the controls are adapted
  // while the GameManager is being created. 1536 / 2048 is 0.75 and 1080 / 1920 about 0.56.
  engine::Screen::SetResolution(c.width, c.height);
  GameManager::Instance();

  MainPanel* main = UIManager::Instance().Get<MainPanel>();
  ASSERT_NE(main, nullptr) << "the windows exist once the game-state owner is created";
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  const engine::RectTransform* row = main->buttonRoot.get();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Logged("UI进行适配屏幕"), c.adapted);
  // Adapting shrinks the row to 0.8 and lowers it from 300 to 230; otherwise it keeps scale 1 and
  // y 300.
  const float scale = c.adapted ? 0.8f : 1.0f;
  EXPECT_FLOAT_EQ(row->localScale().x, scale);
  EXPECT_FLOAT_EQ(row->localScale().z, scale);
  EXPECT_FLOAT_EQ(row->anchoredPosition().y, c.adapted ? 230.0f : 300.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameStartupScreenTest,
                         ::testing::Values(ScreenCase{"FourByThree", 1536, 2048, true},
                                           ScreenCase{"SixteenByNine", 1080, 1920, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStartupTest, LoadingStartsBeforeTheFirstTickAndOnlyOnce) {
  int completions = 0;
  // Registered ahead of the GameManager so that a completion during its creation would be counted
  // and fail the first check.
  ResourceCollection::Instance().RegistOnCompleteAction([&completions] { ++completions; });
  GameManager::Instance();
  EXPECT_EQ(completions, 0) << "creation alone does not load";
  runtime_->Step();
  EXPECT_EQ(completions, 1) << "nothing registered: completion is announced at once";
  EXPECT_TRUE(Logged("无加载项"));
  // A second frame would show a load started on every tick instead of once.
  runtime_->Step();
  EXPECT_EQ(completions, 1);
}

TEST_F(GameStartupTest, ACopyPlacedBesideTheLiveOneNeitherStartsUpNorLoadsAgain) {
  engine::Screen::SetResolution(1536, 2048);
  int completions = 0;
  ResourceCollection::Instance().RegistOnCompleteAction([&completions] { ++completions; });
  GameManager* live = GameManager::Instance();
  // A second component beside the live instance must remove its object and leave the start-up work
  // alone, which the two frames give it time to do.
  engine::GameObject::Create("placed")->AddComponent<GameManager>();
  Step(2);

  EXPECT_EQ(GameManager::Instance(), live);
  EXPECT_EQ(engine::GameObject::Find("placed"), nullptr);
  EXPECT_EQ(completions, 1) << "loading starts once, from the live one";
  const engine::RectTransform* row = UIManager::Instance().Get<MainPanel>()->buttonRoot.get();
  ASSERT_NE(row, nullptr);
  // Were the factor applied a second time, the scale would be 0.8 * 0.8 = 0.64.
  EXPECT_FLOAT_EQ(row->localScale().x, 0.8f) << "adapted once";
  EXPECT_FLOAT_EQ(row->anchoredPosition().y, 230.0f);
}

}  // namespace
}  // namespace ui_test
