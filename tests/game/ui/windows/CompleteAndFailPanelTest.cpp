// The completion and failure windows, through their state switches and their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/economy/MoneyManager.h"
#include "game/ui/windows/CompletePanel.h"
#include "game/ui/windows/FailPanel.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

class CompletePanelTest : public WindowsTest {};

TEST_F(CompletePanelTest, TheRewardCountsUpWithAHapticPerStepAndTheButtonClaimsItOnce) {
  StartGame(3);
  CompletePanel* complete = Window<CompletePanel>();
  ASSERT_NE(complete, nullptr);
  engine::GameObject* button = Control(complete, "CompleteBtn");
  EXPECT_FALSE(complete->gameObject()->activeSelf());
  EXPECT_FALSE(button->activeSelf());

  GameManager::Instance()->Switch(GameState::Playing);  // the run the level loader made Ready
  GameManager::Instance()->Switch(GameState::Complete);
  EXPECT_TRUE(complete->gameObject()->activeSelf());
  Wait(0.3f);  // the shine pops in
  // Taken after the shine and before the count finishes, so that pulses from the state switches
  // and the pop-in stay out of the per-step check below.
  const std::size_t before = engine::Haptics::Pulses().size();
  Wait(0.3f);  // the count
  // One extra frame absorbs the rounding of frame times, so the count has reached its end before
  // the exact comparison.
  Step();
  EXPECT_EQ(complete->RewardCount(), 160) << "stored level 3: 3 x 20 + 100";
  EXPECT_EQ(TextOf(complete, "Center/EarnValue"), "+ 160");
  const std::vector<engine::HapticPulse>& pulses = engine::Haptics::Pulses();
  // The size is asserted before the loop, so the loop surely visits more than ten pulses and
  // cannot pass by finding none.
  ASSERT_GT(pulses.size(), before + 10) << "one light haptic per step of the count";
  for (std::size_t i = before; i < pulses.size(); ++i) EXPECT_EQ(pulses[i].type, engine::HapticTypes::LightImpact);
  ASSERT_TRUE(button->activeSelf());

  TapObject(button);
  EXPECT_FALSE(button->activeSelf()) << "one claim per showing";
  // The tap hides the button at once, but the level is still 3: the payout and the level change
  // come later, within the second waited below.
  EXPECT_EQ(LevelManager::Instance().Level(), 3);
  Wait(1.0f);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 160);
  EXPECT_EQ(LevelManager::Instance().Level(), 4);
  EXPECT_FALSE(complete->gameObject()->activeSelf());
  // The count and the shine's scale are back at zero, so that another showing starts from the
  // beginning.
  EXPECT_EQ(complete->RewardCount(), 0);
  EXPECT_EQ(Control(complete, "Center/Rotate")->transform()->localScale(), engine::kVecZero);
}

class FailPanelTest : public WindowsTest {};

TEST_F(FailPanelTest, AFailureShowsOneEffectThenTheRetryButtonWhichPlaysTheLevelAgain) {
  StartGame();
  FailPanel* fail = Window<FailPanel>();
  ASSERT_NE(fail, nullptr);
  engine::GameObject* button = Control(fail, "FailBtn");
  GameManager::Instance()->Switch(GameState::Playing);
  GameManager::Instance()->Switch(GameState::Fail);
  // The effect is chosen by the switch to Fail itself, so it is there before any frame is stepped.
  ASSERT_NE(fail->CurrentFX(), nullptr);
  EXPECT_TRUE(fail->CurrentFX()->gameObject()->activeSelf());
  EXPECT_EQ(fail->CurrentFX()->parent()->name(), "FXParent");
  // The two waits bracket the button's arrival: still hidden after 0.4 s, shown by 0.6 s.
  Wait(0.4f);
  EXPECT_FALSE(button->activeSelf()) << "the effect pops in first";
  Wait(0.2f);
  ASSERT_TRUE(button->activeSelf());

  TapObject(button);
  EXPECT_EQ(GameManager::State(), GameState::Ready);
  EXPECT_FALSE(fail->gameObject()->activeSelf());
  // The effect stays the current one after the retry, but it is inactive and scaled to zero, ready
  // to pop in again.
  EXPECT_FALSE(fail->CurrentFX()->gameObject()->activeSelf());
  EXPECT_EQ(fail->CurrentFX()->localScale(), engine::kVecZero);
}

// A content folder whose only window template is a failure window without effects; the UI root is
// made by the test.
class BareContentTest : public WindowsTest {
protected:
  // Starts from the base options and replaces just the content folder, so the other settings match
  // the rest of the window tests.
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = WindowsTest::Options();
    options.contentDir = PIXELWAY_TEST_DATA_DIR "/windows";
    return options;
  }
};

TEST_F(BareContentTest, MissingTemplatesLeaveEmptyWindowsAndAFailureWithoutEffectsStillOffersTheRetry) {
  // The root has to exist before the next line, because making the GameManager initialises the
  // windows, which are placed under it.
  engine::GameObject::Create("[UI]", true)->AddComponent<engine::Canvas>();
  GameManager::Instance();
  // Every other window reports its missing template, once, and nothing else breaks.
  for (const char* path :
       {"UI/Bezier", "UI/Complete", "UI/Main", "UI/PixelUpgrade", "UI/Setting", "UI/Special", "UI/Upgrade"})
    EXPECT_TRUE(Logged(std::string("no window template at \"") + path + "\"")) << path;
  FailPanel* fail = Window<FailPanel>();
  ASSERT_NE(fail, nullptr);
  Step();

  GameManager::Instance()->Switch(GameState::Fail);
  // With no effect to pop in there is nothing to wait for: the button is active after one frame,
  // not after the half second or so seen in the test above.
  Step();
  EXPECT_EQ(fail->CurrentFX(), nullptr);
  EXPECT_TRUE(Control(fail, "FailBtn")->activeSelf());
  // Calls the click handler directly instead of tapping the screen, so the retry is tested without
  // the button's position or hit area.
  Control(fail, "FailBtn")->GetComponent<engine::Button>()->onClick();
  EXPECT_EQ(GameManager::State(), GameState::Ready);
}

}  // namespace
}  // namespace windows_test
