// A scripted run through the windows from the loading scene: the first touch, the upgrade stop, a
// won level with its reward, the next level's start, and a failure with its retry. The level scenes are not part of
// this run: the test switches the states that they and the road would switch.
#include <gtest/gtest.h>

#include "engine/core/Scenes.h"
#include "game/economy/MoneyManager.h"
#include "game/ui/windows/CompletePanel.h"
#include "game/ui/windows/FailPanel.h"
#include "game/pixels/PixelContainer.h"
#include "game/ui/windows/MainPanel.h"
#include "game/ui/windows/PixelUpgradeBtn.h"
#include "game/ui/windows/PixelUpgradePanel.h"
#include "game/ui/windows/UpgradePanel.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

class WindowsRunTest : public WindowsTest {};

TEST_F(WindowsRunTest, FromTheLoadingSceneThroughAWonLevelAndAFailedOne) {
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  ASSERT_TRUE(engine::Scenes::LoadSceneNow(0));
  Wait(1.6f);
  ASSERT_EQ(engine::Scenes::activeSceneName(), "Game");
  MainPanel* main = Window<MainPanel>();
  ASSERT_NE(main, nullptr);

  // The first level is placed: the hint waits for a touch.
  GameManager::Instance()->Switch(GameState::Ready);
  EXPECT_EQ(TextOf(main, "LevelTxt"), "Level 1");
  EXPECT_TRUE(Control(main, "Tip/TipRect")->activeSelf());
  Tap({540.0f, 300.0f});
  ASSERT_EQ(GameManager::State(), GameState::Playing);
  EXPECT_FALSE(Control(main, "Tip/TipRect")->activeSelf());

  // The upgrade stop: 30 carried pixels go into the car, and the run resumes.
  PixelContainer* box = engine::GameObject::Create("Box")->AddComponent<PixelContainer>();
  box->AddPiece(30);
  PixelUpgradePanel* stop = Window<PixelUpgradePanel>();
  ASSERT_NE(stop, nullptr);
  stop->Show();
  EXPECT_EQ(GameManager::State(), GameState::Pause);
  Wait(0.8f);
  ASSERT_TRUE(stop->gameObject()->activeSelf());
  PixelUpgradeBtn* car = stop->Button(UpgradeType::Pixel_Car);
  car->OnPress();
  Wait(0.5f);
  car->OnRelease();
  EXPECT_EQ(box->PieceCount(), 0);
  EXPECT_EQ(car->Value(), 30);
  EXPECT_EQ(TextOf(main, "PixelBg/PixelCount"), "0");
  TapObject(Control(stop, "CloseBtn"));
  Wait(0.8f);
  ASSERT_EQ(GameManager::State(), GameState::Playing);
  EXPECT_EQ(TextOf(stop, "PixelUpgradeBtn_Car/CostBg/CostValue"), "770");
  EXPECT_EQ(PlayerPrefsHelp::GetInt("PixelUpgradeBtn_Car_Value", 0), 30);

  // The money block is reached.
  GameManager::Instance()->Switch(GameState::Complete);
  CompletePanel* complete = Window<CompletePanel>();
  ASSERT_NE(complete, nullptr);
  Wait(0.7f);
  EXPECT_EQ(TextOf(complete, "Center/EarnValue"), "+ 100");
  TapObject(Control(complete, "CompleteBtn"));
  Wait(1.1f);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 100);
  EXPECT_EQ(LevelManager::Instance().Level(), 1);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Level", 0), 1);
  EXPECT_EQ(TextOf(main, "MoneyBg/MoneyCount"), "$ 100");
  EXPECT_EQ(TextOf(main, "LevelTxt"), "Level 2");
  EXPECT_FALSE(complete->gameObject()->activeSelf());

  // The next level: the hint stands higher and the upgrade row slides in.
  GameManager::Instance()->Switch(GameState::Ready);
  EXPECT_EQ(Control(main, "Tip/TipRect")->GetComponent<engine::RectTransform>()->anchoredPosition().y, 250.0f);
  UpgradePanel* upgrade = Window<UpgradePanel>();
  ASSERT_NE(upgrade, nullptr);
  Wait(1.0f);
  EXPECT_TRUE(upgrade->gameObject()->activeSelf());
  Tap({540.0f, 1200.0f});
  ASSERT_EQ(GameManager::State(), GameState::Playing);

  // A pixel target is hit: the failure window offers the retry.
  GameManager::Instance()->Switch(GameState::Fail);
  FailPanel* fail = Window<FailPanel>();
  ASSERT_NE(fail, nullptr);
  Wait(0.6f);
  TapObject(Control(fail, "FailBtn"));
  EXPECT_EQ(GameManager::State(), GameState::Ready);
  EXPECT_EQ(LevelManager::Instance().Level(), 1) << "the same level again";
  EXPECT_TRUE(Control(main, "Tip/TipRect")->activeSelf());
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace windows_test
