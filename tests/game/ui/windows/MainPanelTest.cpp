// The main window: the level display, the start-of-level hint, the first touch, the counters and
// the currency flights; and the order in which the real windows are made and drawn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/pixels/PixelContainer.h"
#include "game/ui/windows/BezierPanel.h"
#include "game/ui/windows/BezierTween.h"
#include "game/ui/windows/MainPanel.h"
#include "game/ui/windows/UpgradePanel.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

// Loads the game scene and plays against its live windows and the manager singletons: taps go in
// through scripted input, money and pixels through the managers or MainPanel, and results are read
// back from the game state, control texts and transforms. StartGame comes first in each test,
// because the windows that Window looks up are made by that scene load. Flights and punches run on
// game time, so the checks alternate between what holds as soon as a call returns and what holds
// some counted frames later.
class MainPanelTest : public WindowsTest {};

TEST_F(MainPanelTest, WindowsAreMadeInTheOrderOfTheirClassNamesAndTheFlightsDrawOnTop) {
  StartGame();
  std::vector<std::string> children;
  for (const engine::Transform* child : engine::GameObject::Find("[UI]")->transform()->children())
    children.push_back(child->name());
  // Made alphabetically; then the coin panel and the flight window move themselves last, the
  // flight window registering its move later.
  EXPECT_EQ(children, (std::vector<std::string>{"Complete", "Fail", "Guide", "Main", "PixelUpgrade", "Setting",
                                                "Special", "Upgrade", "CoinPanel", "Bezier"}));
  UpgradePanel* upgrade = Window<UpgradePanel>();
  ASSERT_NE(upgrade, nullptr);
  std::vector<std::string> matchable;
  for (const engine::RectTransform* rect : UIManager::Instance().MatchableColleation())
    matchable.push_back(rect->gameObject()->name());
  EXPECT_EQ(matchable, (std::vector<std::string>{"Buttons", "Income", "Speed", "Hurt"}));
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

// The stored level counts from 0 and the label from 1, so level 4 shows as "Level 5". hintY is the
// tip's expected anchored height, and starts says whether the touch at touchY may begin the run.
struct LevelStartCase {
  int level;
  const char* shown;
  float hintY;
  float touchY;  // screen pixels from the bottom
  bool starts;
};

void PrintTo(const LevelStartCase& c, std::ostream* out) { *out << "level " << c.level << ", touch at " << c.touchY; }

// Singletons live for the process, so each case is its own test (its own process).
class LevelStartTest : public MainPanelTest, public testing::WithParamInterface<LevelStartCase> {};

// One pair of checks covers accepted and refused touches: the run plays exactly when starts is
// true, and the tip stays exactly when it is false. At level 4 a touch at 639 is refused and one
// at 640 accepted, so the limit itself lies outside the lower third; level 0 accepts a touch even
// at 100.
TEST_P(LevelStartTest, TheLevelStartShowsTheHintAndTheFirstQualifyingTouchStartsTheRun) {
  const LevelStartCase c = GetParam();
  StartGame(c.level);
  MainPanel* main = Window<MainPanel>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(TextOf(main, "LevelTxt"), c.shown);
  GameManager::Instance()->Switch(GameState::Ready);
  engine::GameObject* tip = Control(main, "Tip/TipRect");
  ASSERT_TRUE(tip->activeSelf());
  EXPECT_EQ(tip->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vec2(0.0f, c.hintY));

  Tap({540.0f, c.touchY});
  EXPECT_EQ(GameManager::State() == GameState::Playing, c.starts);
  EXPECT_EQ(tip->activeSelf(), !c.starts);
}

// The screen is 1920 pixels high: its lower third ends at 640.
INSTANTIATE_TEST_SUITE_P(Touches, LevelStartTest,
                         testing::Values(LevelStartCase{0, "Level 1", 0.0f, 100.0f, true},
                                         LevelStartCase{4, "Level 5", 250.0f, 100.0f, false},
                                         LevelStartCase{4, "Level 5", 250.0f, 639.0f, false},
                                         LevelStartCase{4, "Level 5", 250.0f, 640.0f, true}));

class TabletMainPanelTest : public MainPanelTest {
protected:
  // Takes the base fixture's options and changes the screen size alone, so the rest of the set-up
  // stays shared.
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = MainPanelTest::Options();
    options.screenWidth = 1536;
    options.screenHeight = 2048;
    return options;
  }
};

TEST_F(TabletMainPanelTest, OnATabletTheHintIsScaledByTheScreenHeight) {
  StartGame(2);
  GameManager::Instance()->Switch(GameState::Ready);
  MainPanel* main = Window<MainPanel>();
  ASSERT_NE(main, nullptr);
  // About 162.8, against the plain 250 expected on the 1920-pixel screen.
  EXPECT_FLOAT_EQ(Control(main, "Tip/TipRect")->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                  250.0f * 1334.0f / 2048.0f);
  // The rounding down matters: against an unrounded limit of 682.67 this touch would still fall in
  // the lower third and be refused.
  Tap({768.0f, 682.0f});  // 2048 / 3 = 682: the lower third ends there
  EXPECT_EQ(GameManager::State(), GameState::Playing);
}

TEST_F(MainPanelTest, ATouchOnAButtonDoesNotStartTheRun) {
  StartGame();
  GameManager::Instance()->Switch(GameState::Ready);
  engine::GameObject* settings =
      engine::GameObject::Find("[UI]")->transform()->Find("Setting/SettingBtn")->gameObject();
  TapObject(settings);
  EXPECT_EQ(GameManager::State(), GameState::Ready);
  // The tap on the button must not use up the start: a later touch elsewhere still begins the run.
  Tap({540.0f, 1200.0f});
  EXPECT_EQ(GameManager::State(), GameState::Playing);
}

TEST_F(MainPanelTest, EarningFliesAtMostTwentyIconsAndCreditsOnceWhenTheFirstLands) {
  StartGame();
  MainPanel* main = Window<MainPanel>();
  BezierPanel* bezier = Window<BezierPanel>();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(bezier, nullptr);
  int ends = 0;
  // 20 icons stand for 35 units, yet the first landing brings the whole 35, so the sum does not
  // depend on the number of icons.
  main->EarnCurrency(CurrencyType::Money, 35, {0.0f, 0.0f}, [&ends] { ++ends; });
  EXPECT_EQ(bezier->Tweens().size(), 20u);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 0);
  // Icon 19 is the fastest: 1 / (1 + 1.9) s.
  Wait(0.33f);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 0);
  // The wait above ran 20 frames (0.333 s) and this one adds 3 (0.383 s), which brackets the first
  // landing at 1 / 2.9 = 0.345 s.
  Wait(0.05f);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 35);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(TextOf(main, "MoneyBg/MoneyCount"), "$ 35");
  // The slower icons land within this second and must neither credit nor call back again.
  Wait(1.0f);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 35) << "credited once";
  EXPECT_EQ(ends, 1);
}

TEST_F(MainPanelTest, ASecondMoneyChangeWithinAPunchCompletesTheFirstAndPunchesAgain) {
  StartGame();
  MainPanel* main = Window<MainPanel>();
  ASSERT_NE(main, nullptr);
  engine::Transform* counter = Control(main, "MoneyBg/MoneyCount")->transform();
  Wait(0.5f);
  MoneyManager::Instance().Earn(10);
  Step(5);
  EXPECT_NE(counter->localScale(), engine::kVecOne) << "punching";
  // No frame runs between this call and the check below, so the old punch has to be completed
  // inside Earn itself.
  MoneyManager::Instance().Earn(10);
  EXPECT_EQ(counter->localScale(), engine::kVecOne) << "the first punch is completed at once";
  Step(5);
  EXPECT_NE(counter->localScale(), engine::kVecOne) << "a fresh punch runs";
  Wait(0.3f);
  EXPECT_EQ(counter->localScale(), engine::kVecOne);
  EXPECT_EQ(TextOf(main, "MoneyBg/MoneyCount"), "$ 20");
}

TEST_F(MainPanelTest, SpendingPixelsTakesTheCubesOutBeforeAnyIconMoves) {
  StartGame();
  engine::GameObject* box = engine::GameObject::Create("Box");
  PixelContainer* container = box->AddComponent<PixelContainer>();
  container->AddPiece(30);
  Step();
  MainPanel* main = Window<MainPanel>();
  ASSERT_NE(main, nullptr);
  // Nothing was earned through the manager here: the pixel balance follows the cubes in the
  // container, so 30 added pieces show as 30.
  EXPECT_EQ(TextOf(main, "PixelBg/PixelCount"), "30");

  int ends = 0;
  // Spending and earning differ in timing: 30 - 12 = 18 already holds when this call returns, and
  // the callback alone waits for the flight.
  main->CostCurrency(CurrencyType::Pixel, 12, main->MoneyTarget(), [&ends] { ++ends; });
  EXPECT_EQ(container->PieceCount(), 18);
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 18);
  EXPECT_EQ(TextOf(main, "PixelBg/PixelCount"), "18");
  EXPECT_EQ(ends, 0);
  Wait(1.1f);
  EXPECT_EQ(ends, 1);
  // The landing must not take the 12 a second time.
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 18);

  // Earned pixels arrive in the box when the first icon lands.
  main->EarnCurrency(CurrencyType::Pixel, 5, {0.0f, 0.0f});
  EXPECT_EQ(container->PieceCount(), 18);
  Wait(1.1f);
  EXPECT_EQ(container->PieceCount(), 23);
}

}  // namespace
}  // namespace windows_test
