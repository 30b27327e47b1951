// The pixel-upgrade window: holding a part's button pays pixels into it step by step, the camera
// swings to the car and back, and the paid value survives restarts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/input/CameraFollowBehaviour.h"
#include "game/pixels/IPixelUpgradeSource.h"
#include "game/pixels/PixelContainer.h"
#include "game/ui/windows/PixelUpgradeBtn.h"
#include "game/ui/windows/PixelUpgradePanel.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

// Sets up a stop with a known number of carried pixels, presses the car's button through OnPress
// and OnRelease, and checks what the frames pay. A payment leaves the container and shows in the
// button's value, its stored preference, the remaining cost, the ring and the registered
// listeners, while the level-up can follow later, when the icons land. StartStop sets the panel,
// button and container that Hold, Ring and Remaining rely on; SetNewCostValue then swaps in a
// requirement whose steps can be worked out by hand.
class PixelUpgradePanelTest : public WindowsTest {
protected:
  void StartStop(int pixels) {
    StartGame();
    panel_ = Window<PixelUpgradePanel>();
    ASSERT_NE(panel_, nullptr);
    car_ = panel_->Button(UpgradeType::Pixel_Car);
    ASSERT_NE(car_, nullptr);
    container_ = engine::GameObject::Create("Box")->AddComponent<PixelContainer>();
    container_->AddPiece(pixels);
    Wait(0.5f);
  }
  // Holds the car's button for `seconds`, returning each payment.
  std::vector<int> Hold(float seconds) {
    // The button is still down when this returns, so a caller that needs it up calls OnRelease.
    std::vector<int> steps;
    car_->OnPress();
    int before = car_->Value();
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // Read before the frame, because completing a level replaces the requirement and puts the
      // value back to 0.
      const int requirement = car_->TotalValue();
      Step();
      if (car_->TotalValue() != requirement) {  // a level was completed, maybe by this frame's payment
        // After that reset a plain difference would be wrong: at 86 of 95, paying 9 and completing
        // in the same frame would give 0 - 86, while 95 - 86 gives 9. When before already equals
        // the requirement, the payment was recorded on an earlier frame and nothing is added.
        if (before != requirement) steps.push_back(requirement - before);
        break;
      }
      if (car_->Value() != before) steps.push_back(car_->Value() - before);
      before = car_->Value();
    }
    return steps;
  }
  float Ring() { return Control(panel_, "PixelUpgradeBtn_Car/Ring")->GetComponent<engine::Image>()->fillAmount(); }
  std::string Remaining() { return TextOf(panel_, "PixelUpgradeBtn_Car/CostBg/CostValue"); }

  PixelUpgradePanel* panel_ = nullptr;
  PixelUpgradeBtn* car_ = nullptr;
  PixelContainer* container_ = nullptr;
};

TEST_F(PixelUpgradePanelTest, EachStepPaysATenthOfTheRestAndTheLastLandingCompletesTheLevel) {
  StartStop(300);
  car_->SetNewCostValue(95, false);
  EXPECT_EQ(Remaining(), "95");
  const std::vector<int> steps = Hold(3.5f);
  // Whole-number tenths of what is left: 95 / 10 = 9 leaves 86, then 86 / 10 = 8 leaves 78. Below
  // 10 a tenth would be 0, so the rest goes in one step, which is the final 9.
  const std::vector<int> expected = {9, 8, 7, 7, 6, 5, 5, 4, 4, 4, 3, 3, 3, 2,
                                     2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(container_->PieceCount(), 300 - 95) << "the pixels leave at every step";
  Wait(1.1f);  // the last icons land
  EXPECT_EQ(UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Car)->level(), 2);
  EXPECT_EQ(car_->Value(), 0);
  EXPECT_EQ(PlayerPrefsHelp::GetInt(car_->ValueKey(), -1), 0);
  EXPECT_EQ(car_->TotalValue(), 1600) << "the next level's requirement";
  EXPECT_EQ(Remaining(), "1600");
  // Held on, nothing more is paid until the button is released and pressed again.
  Wait(0.5f);
  EXPECT_EQ(car_->Value(), 0);
  car_->OnRelease();
  car_->OnPress();
  Wait(0.2f);
  EXPECT_GT(car_->Value(), 0);
  EXPECT_EQ(car_->ValueKey(), "PixelUpgradeBtn_Car_Value");
}

TEST_F(PixelUpgradePanelTest, FillingStopsWhenThePixelsRunOut) {
  StartStop(7);
  car_->SetNewCostValue(100, false);
  // A tenth of 100 is 10, but just 7 pixels are carried, so 7 go in and the ring stands at 7 /
  // 100.
  EXPECT_EQ(Hold(1.0f), std::vector<int>{7});
  EXPECT_EQ(PixelCurrencyManager::Instance().Currency(), 0);
  EXPECT_FLOAT_EQ(Ring(), 0.07f);
}

TEST_F(PixelUpgradePanelTest, PressingAgainWithinATenthOfASecondAddsNoExtraStep) {
  StartStop(300);
  car_->SetNewCostValue(1000, false);
  car_->OnPress();
  Step();  // the first tick pays at once: the last step is long past
  const int paid = car_->Value();
  EXPECT_EQ(paid, 100);
  EXPECT_EQ(PlayerPrefsHelp::GetInt(car_->ValueKey(), -1), 100) << "stored at every step";
  car_->OnRelease();
  // Releasing and pressing again does not reset the time since the last step, so quick presses pay
  // no faster than holding.
  car_->OnPress();
  Step(5);
  EXPECT_EQ(car_->Value(), paid) << "0.083 s after the step";
  Step(2);
  // 7 frames, 0.117 s, after the first payment; the step is (1000 - 100) / 10 = 90.
  EXPECT_EQ(car_->Value(), paid + 90);
}

TEST_F(PixelUpgradePanelTest, AtTheTopLevelTheRingIsFullAndNothingIsTaken) {
  StartStop(50);
  car_->SetNewCostValue(0, true);
  EXPECT_FALSE(Control(panel_, "PixelUpgradeBtn_Car/CostBg")->activeSelf());
  EXPECT_EQ(Hold(0.5f), std::vector<int>{});
  car_->OnRelease();
  EXPECT_EQ(Ring(), 1.0f) << "a full ring, not 0 / 0";
  EXPECT_EQ(container_->PieceCount(), 50);
}

TEST_F(PixelUpgradePanelTest, PaymentsStillFlyingWhenTheWindowClosesStillCount) {
  StartStop(300);
  car_->SetNewCostValue(5, false);
  car_->OnPress();
  // 5 is less than 10, so the first tick pays it all; the level-up is left to the landing, which
  // comes after Hide.
  Step(7);
  car_->OnRelease();
  EXPECT_EQ(car_->Value(), 5);
  panel_->Hide();
  Wait(1.1f);
  EXPECT_EQ(UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Car)->level(), 2);
  EXPECT_EQ(Remaining(), "1600");
}

TEST_F(PixelUpgradePanelTest, OpeningPausesAndSwingsTheCameraAndClosingResumesTheRun) {
  StartGame();
  engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
  ASSERT_NE(camera, nullptr);
  // The shipped camera follows the player, who waits at the start of the first level.
  CameraFollowBehaviour* follower = camera->GetComponent<CameraFollowBehaviour>();
  ASSERT_NE(follower, nullptr);
  Step();
  const engine::Vec3 rest = camera->transform()->position();
  PixelUpgradePanel* panel = Window<PixelUpgradePanel>();
  ASSERT_NE(panel, nullptr);
  // Playing has to be set before Show, as it is the state that closing is expected to bring back.
  GameManager::Instance()->Switch(GameState::Playing);

  panel->Show();
  EXPECT_EQ(GameManager::State(), GameState::Pause);
  EXPECT_FALSE(follower->follow);
  // Still hidden after 30 frames and shown after 45, so the swing ends between 0.5 and 0.75 s.
  Wait(0.5f);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "invisible during the swing";
  Wait(0.25f);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  // The car has not moved yet: it stands at the level's start, the origin.
  const engine::Vec3 open = camera->transform()->position();
  EXPECT_NEAR(open.x, 4.0f, 1e-3f);
  EXPECT_NEAR(open.y, 5.0f, 1e-3f);
  EXPECT_NEAR(open.z, 7.0f, 1e-3f);
  EXPECT_LT(engine::QuatAngle(camera->transform()->rotation(), PixelUpgradePanel::targetCameraRotation()), 0.01f);

  TapObject(Control(panel, "CloseBtn"));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // The window goes at once, but the run stays paused while the camera swings back.
  EXPECT_EQ(GameManager::State(), GameState::Pause);
  // Checked on the frame the run resumes, before the car drives on.
  for (int i = 0; i < 45 && GameManager::State() != GameState::Playing; ++i) Step();
  EXPECT_EQ(GameManager::State(), GameState::Playing);
  EXPECT_TRUE(follower->follow);
  EXPECT_NEAR(glm::length(camera->transform()->position() - rest), 0.0f, 1e-3f);
}

TEST_F(PixelUpgradePanelTest, ThePavingPreviewHearsOfEveryPaymentThroughTheWindow) {
  StartStop(300);
  auto* source = dynamic_cast<IPixelUpgradeSource*>(UIManager::Instance().Get("PixelUpgradePanel"));
  ASSERT_NE(source, nullptr);
  std::vector<float> shares;
  source->RegistOnPixelUpdate(UpgradeType::Pixel_Car, [&shares](int level, float share) {
    // The callback gets level 0 before any completion, while level() reads 2 after the first one
    // in the cases above, so the two numbers cannot be compared directly.
    EXPECT_EQ(level, 0);
    shares.push_back(share);
  });
  source->RegistOnPixelUpdate(UpgradeType::Hurt, [](int, float) { ADD_FAILURE() << "no button for Hurt"; });
  ASSERT_EQ(shares, std::vector<float>{0.0f}) << "called at once";
  car_->OnPress();
  Step();
  // The first requirement is 800, so the first step pays 80 and the share is paid value over
  // requirement, 0.1.
  EXPECT_EQ(shares, (std::vector<float>{0.0f, 80.0f / 800.0f}));
}

class StoredPaidValueTest : public WindowsTest {};

TEST_F(StoredPaidValueTest, AStoredPaidValueIsShownAtOnce) {
  // Saved before StartGame, since the windows made there read it. With 40 of 800 paid, 760 remain
  // and the ring stands at 40 / 800.
  PlayerPrefsHelp::Save("PixelUpgradeBtn_Car_Value", 40);
  StartGame();
  PixelUpgradePanel* panel = Window<PixelUpgradePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(TextOf(panel, "PixelUpgradeBtn_Car/CostBg/CostValue"), "760");
  EXPECT_FLOAT_EQ(Control(panel, "PixelUpgradeBtn_Car/Ring")->GetComponent<engine::Image>()->fillAmount(), 0.05f);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(StoredPaidValueTest, APaidValueAboveTheRequirementIsClampedWithOneLineAndCompletesOnThePress) {
  PlayerPrefsHelp::Save("PixelUpgradeBtn_Car_Value", 5000);
  StartGame();
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged("PixelUpgradeBtn_Car_Value: stored paid value 5000 is outside 0..800; 800 is kept"));
  PixelUpgradeBtn* car = Window<PixelUpgradePanel>()->Button(UpgradeType::Pixel_Car);
  EXPECT_EQ(car->Value(), 800);
  // The clamped value is written back too, so the stored number is within range from here on.
  EXPECT_EQ(PlayerPrefsHelp::GetInt("PixelUpgradeBtn_Car_Value", 0), 800);
  // Nothing is left to pay, so the level completes within two frames instead of after a flight.
  car->OnPress();
  Step(2);
  EXPECT_EQ(UpgradeManager::Instance().GetUpgrade(UpgradeType::Pixel_Car)->level(), 2);
  EXPECT_EQ(car->Value(), 0);
}

}  // namespace
}  // namespace windows_test
