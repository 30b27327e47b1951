// The upgrade window: its buttons, prices, purchases and the slide in and out.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Haptics.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/UpgradeBase.h"
#include "game/economy/UpgradeManager.h"
#include "game/ui/windows/UpgradeButton.h"
#include "game/ui/windows/UpgradePanel.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

class UpgradePanelTest : public WindowsTest {
protected:
  void StartWithButtons(int level = 1) {
    StartGame(level);
    panel_ = Window<UpgradePanel>();
    ASSERT_NE(panel_, nullptr);
    ASSERT_EQ(panel_->Buttons().size(), 3u);
  }
  UpgradeButton& ButtonOf(int i) { return *panel_->Buttons()[static_cast<std::size_t>(i)]; }
  UpgradeBase& Income() { return *UpgradeManager::Instance().GetUpgrade(UpgradeType::Income); }

  UpgradePanel* panel_ = nullptr;
};

TEST_F(UpgradePanelTest, OneButtonPerMoneyUpgradeWithItsPictureAndAPriceThatCountsUp) {
  StartWithButtons();
  EXPECT_EQ(ButtonOf(0).gameObject()->name(), "Income");
  EXPECT_EQ(ButtonOf(1).gameObject()->name(), "Speed");
  EXPECT_EQ(ButtonOf(2).gameObject()->name(), "Hurt");
  // Laid out in a row under the window's button row.
  EXPECT_LT(ButtonOf(0).transform()->position().x, ButtonOf(1).transform()->position().x);
  EXPECT_LT(ButtonOf(1).transform()->position().x, ButtonOf(2).transform()->position().x);
  const auto* picture = Control(&ButtonOf(0), "TopBg")->GetComponent<engine::Image>();
  ASSERT_NE(picture->sprite(), nullptr);
  EXPECT_EQ(picture->sprite()->name(), "Income");

  // The buttons were made with the windows, one frame ago: the price counts up from 0.
  const int cost = Income().cost();
  ASSERT_GT(cost, 0);
  Step(8);
  const int halfway = std::stoi(ButtonOf(0).CostText()->text());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, cost);
  Wait(0.2f);
  EXPECT_EQ(ButtonOf(0).CostText()->text(), std::to_string(cost));
  EXPECT_EQ(ButtonOf(0).LevelText()->text(), "Level " + std::to_string(Income().level()));
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(UpgradePanelTest, MoneyEqualToThePriceBuysOneLevelAndThePressCannotOverspend) {
  StartWithButtons();
  EXPECT_FALSE(ButtonOf(0).Interactable()) << "no money";
  const int cost = Income().cost();
  const int level = Income().level();
  MoneyManager::Instance().Earn(cost);
  ASSERT_TRUE(ButtonOf(0).Interactable());

  ButtonOf(0).ButtonControl()->onClick();
  EXPECT_EQ(Income().level(), level + 1);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 0);
  EXPECT_FALSE(ButtonOf(0).Interactable()) << "refreshed against the new price";
  ASSERT_FALSE(engine::Haptics::Pulses().empty());
  EXPECT_EQ(engine::Haptics::Pulses().back().type, engine::HapticTypes::MediumImpact);

  ButtonOf(0).ButtonControl()->onClick();  // a press the refresh would have refused
  EXPECT_EQ(Income().level(), level + 1);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 0);
}

TEST_F(UpgradePanelTest, TwoPurchasesWithinACountCompleteTheFirstAndCountOnFromThere) {
  StartWithButtons();
  Wait(0.4f);
  MoneyManager::Instance().Earn(1000000);
  const int first = Income().cost();
  ButtonOf(0).ButtonControl()->onClick();
  const int second = Income().cost();
  Step(3);
  ButtonOf(0).ButtonControl()->onClick();
  // The first count jumped to its end; the second counts from there.
  Step();
  const int shown = std::stoi(ButtonOf(0).CostText()->text());
  EXPECT_GE(shown, second);
  EXPECT_GT(second, first);
  Wait(0.35f);
  EXPECT_EQ(ButtonOf(0).CostText()->text(), std::to_string(Income().cost()));
}

TEST_F(UpgradePanelTest, TheTopLevelShowsMaxAndStaysShutWhateverTheMoney) {
  StartWithButtons();
  MoneyManager::Instance().Earn(100000000);
  UpgradeBase& income = Income();
  while (!income.ReachMaxLevel()) ButtonOf(0).ButtonControl()->onClick();
  EXPECT_EQ(ButtonOf(0).CostText()->text(), "MAX");
  EXPECT_FALSE(ButtonOf(0).Interactable());
  MoneyManager::Instance().Earn(5);
  EXPECT_FALSE(ButtonOf(0).Interactable());
  Wait(0.5f);
  EXPECT_EQ(ButtonOf(0).CostText()->text(), "MAX");
}

TEST_F(UpgradePanelTest, TheRowSlidesInOnReadyFromTheSecondLevelAndOutOnPlaying) {
  StartWithButtons(1);
  engine::RectTransform* rect = panel_->gameObject()->GetComponent<engine::RectTransform>();
  // The level loader placed the stored level at start-up and switched to Ready: the row slides in
  // from beyond the right edge.
  ASSERT_EQ(GameManager::State(), GameState::Ready);
  EXPECT_GT(rect->anchoredPosition().x, 900.0f) << "starts beyond the right edge";
  Wait(1.0f);
  EXPECT_NEAR(rect->localPosition().x, 0.0f, 1e-3f);
  EXPECT_TRUE(panel_->gameObject()->activeSelf());
  GameManager::Instance()->Switch(GameState::Playing);
  Wait(0.5f);
  EXPECT_TRUE(panel_->gameObject()->activeSelf()) << "deactivated only after the slide";
  Wait(0.6f);
  EXPECT_FALSE(panel_->gameObject()->activeSelf());
}

// A slide in that starts while the slide out still runs wins: the row stays, at its place, and the
// old slide's end does not close it.
TEST_F(UpgradePanelTest, ASlideInDuringASlideOutKeepsTheRowShown) {
  StartWithButtons(1);
  engine::RectTransform* rect = panel_->gameObject()->GetComponent<engine::RectTransform>();
  GameManager::Instance()->Switch(GameState::Ready);
  Wait(1.1f);
  GameManager::Instance()->Switch(GameState::Playing);
  Wait(0.3f);
  GameManager::Instance()->Switch(GameState::Ready);
  Wait(1.1f);
  EXPECT_TRUE(panel_->gameObject()->activeSelf());
  EXPECT_NEAR(rect->localPosition().x, 0.0f, 1e-3f);
}

TEST_F(UpgradePanelTest, TheFirstLevelNeverOffersUpgrades) {
  StartWithButtons(0);
  GameManager::Instance()->Switch(GameState::Ready);
  Wait(1.1f);
  EXPECT_FALSE(panel_->gameObject()->activeSelf());
}

}  // namespace
}  // namespace windows_test
