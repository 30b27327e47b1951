// The settings window, the developer window and the developer actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/MoneyManager.h"
#include "game/ui/windows/SettingPanel.h"
#include "game/ui/windows/SpecialActionManager.h"
#include "game/ui/windows/SpecialPanel.h"
#include "game/ui/windows/VibratorManager.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

using ORLEQ::Manager::SpecialActionManager;

class SettingPanelTest : public WindowsTest {
protected:
  // Both windows are fetched here because the vibration button in the settings window also opens
  // the developer window.
  void StartSettings() {
    StartGame();
    setting_ = Window<SettingPanel>();
    special_ = Window<SpecialPanel>();
    ASSERT_NE(setting_, nullptr);
    ASSERT_NE(special_, nullptr);
  }
  engine::Button* ButtonAt(const std::string& path) { return Control(setting_, path)->GetComponent<engine::Button>(); }
  void PressVibration(int times) {
    // Calls the click handler directly instead of tapping the screen, so presses count even while
    // the buttons are folded away and inactive, and no game time passes between them.
    for (int i = 0; i < times; ++i) ButtonAt("SettingBtn/VibratorBtn")->onClick();
  }

  SettingPanel* setting_ = nullptr;
  SpecialPanel* special_ = nullptr;
};

// With nothing stored, both switches read as on. The gear unfolds the buttons downwards, 80 units
// apart, and a press elsewhere folds them again. Setting() changes at once, whereas the buttons
// are deactivated only when the slide has ended, hence the waits of 0.4 s.
TEST_F(SettingPanelTest, AFreshInstallReadsVibrationAndMusicAsOnAndTheGearFoldsTheButtonsOut) {
  StartSettings();
  EXPECT_TRUE(setting_->Vibrator());
  EXPECT_TRUE(setting_->Music());
  engine::GameObject* vibration = Control(setting_, "SettingBtn/VibratorBtn");
  engine::GameObject* music = Control(setting_, "SettingBtn/MusicBtn");
  EXPECT_FALSE(vibration->activeSelf());

  TapObject(Control(setting_, "SettingBtn"));
  EXPECT_TRUE(setting_->Setting());
  Wait(0.4f);
  EXPECT_TRUE(vibration->activeSelf());
  EXPECT_NEAR(vibration->transform()->localPosition().y, -80.0f, 1e-3f);
  EXPECT_NEAR(music->transform()->localPosition().y, -160.0f, 1e-3f);

  // Music off is stored and shown by its overlay.
  TapObject(music);
  EXPECT_FALSE(setting_->Music());
  // The default passed here is 1, so a result of 0 can only come from a stored value.
  EXPECT_EQ(PlayerPrefsHelp::GetInt(SettingPanel::musicName, 1), 0);
  EXPECT_TRUE(Control(setting_, "SettingBtn/MusicBtn/MDisableImg")->activeSelf());

  // A press on no button folds them back.
  Tap({540.0f, 960.0f});
  EXPECT_FALSE(setting_->Setting());
  Wait(0.4f);
  EXPECT_FALSE(vibration->activeSelf());
  EXPECT_FALSE(music->activeSelf());
}

// One press has to change four things together: the manager's switch, the stored preference, the
// button's sprite and the overlay. The second press shows that the sprite and the switch return.
TEST_F(SettingPanelTest, TheVibrationButtonSwitchesVibrationAndShowsItsState) {
  StartSettings();
  TapObject(Control(setting_, "SettingBtn"));
  Wait(0.4f);
  const engine::Image* image = Control(setting_, "SettingBtn/VibratorBtn")->GetComponent<engine::Image>();
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), "Vibration");
  TapObject(Control(setting_, "SettingBtn/VibratorBtn"));
  EXPECT_FALSE(VibratorManager::VibratorEnable());
  EXPECT_EQ(PlayerPrefsHelp::GetInt("VibratorEnable", 1), 0);
  EXPECT_EQ(image->sprite()->name(), "VibrationOff");
  EXPECT_FALSE(setting_->Vibrator());
  EXPECT_TRUE(Control(setting_, "SettingBtn/VibratorBtn/VDisableImg")->activeSelf());
  // Clears pulses left by the earlier taps, so that an empty list proves the trigger was silent.
  engine::Haptics::Clear();
  VibratorManager::Trigger(HapticTypes::Selection);
  EXPECT_TRUE(engine::Haptics::Pulses().empty());
  PressVibration(1);
  EXPECT_TRUE(VibratorManager::VibratorEnable());
  EXPECT_EQ(image->sprite()->name(), "Vibration");
}

// The 10 s pause after the ninth press is within the limit, so the count goes on and the tenth
// press opens the window. Opening sets the count back to 0, and another ten presses would be
// needed.
TEST_F(SettingPanelTest, TenVibrationPressesEachWithinThirtySecondsOpenTheDeveloperWindow) {
  StartSettings();
  PressVibration(9);
  Wait(10.0f);
  EXPECT_FALSE(special_->gameObject()->activeSelf());
  PressVibration(1);
  EXPECT_TRUE(special_->gameObject()->activeSelf());
  EXPECT_EQ(setting_->ClickCount(), 0);
}

// The count drops to 0 when the 30 s have passed, before any further press, so the next press
// counts as the first and not the tenth.
TEST_F(SettingPanelTest, APauseOfThirtySecondsRestartsTheCount) {
  StartSettings();
  PressVibration(9);
  Wait(30.0f);
  EXPECT_EQ(setting_->ClickCount(), 0);
  PressVibration(1);
  EXPECT_FALSE(special_->gameObject()->activeSelf());
  EXPECT_EQ(setting_->ClickCount(), 1);
}

// Showing the window a second time must not add the buttons again: the list still has exactly four
// names, in the order the actions were registered.
TEST_F(SettingPanelTest, TheDeveloperWindowBuildsOneButtonPerActionOnceInRegistrationOrder) {
  StartSettings();
  special_->Show();
  special_->Hide();
  special_->Show();
  const engine::Transform* content = Control(special_, "Scroll View/Viewport/Content")->transform();
  std::vector<std::string> names;
  for (const engine::Transform* child : content->children())
    names.push_back(child->gameObject()->GetComponentInChildren<engine::Text>()->text());
  EXPECT_EQ(names, (std::vector<std::string>{"GetMoney", "GetPixel", "NextLevel", "LastLevel"}));
  // Laid out one below the other.
  EXPECT_GT(content->GetChild(0)->position().y, content->GetChild(1)->position().y);

  // Goes through the button's own handler, which shows that each button is tied to its action: the
  // first one, GetMoney, adds 1000.
  content->GetChild(0)->gameObject()->GetComponent<engine::Button>()->onClick();
  EXPECT_EQ(MoneyManager::Instance().Currency(), 1000);
  TapObject(Control(special_, "CloseBtn"));
  EXPECT_FALSE(special_->gameObject()->activeSelf());
}

// The same action is ignored while Playing and works in Ready. Two steps forward and one back from
// level 0 give 0, 1, 2, 1.
TEST_F(SettingPanelTest, LevelActionsRunOnlyWhileReady) {
  StartSettings();
  SpecialActionManager* actions = SpecialActionManager::Instance();
  // Looks the action up by its name in the registered list. An unknown name would run nothing
  // without failing, so the names must match the registered ones exactly.
  const auto run = [actions](const std::string& name) {
    for (auto& [actionName, callback] : actions->GetActionMap())
      if (actionName == name) callback();
  };
  GameManager::Instance()->Switch(GameState::Playing);
  run("NextLevel");
  EXPECT_EQ(LevelManager::Instance().Level(), 0);
  GameManager::Instance()->Switch(GameState::Ready);
  run("NextLevel");
  run("NextLevel");
  run("LastLevel");
  EXPECT_EQ(LevelManager::Instance().Level(), 1);
}

TEST_F(SettingPanelTest, ShortcutKeysRunTheirActionsAndNameThemInGreen) {
  StartSettings();
  // Scripted input is keyed by frame number, so the key is set for the frame after the current
  // one; stepping two frames is enough to pass it.
  const int next = runtime_->frameCount() + 1;
  engine::ScriptedInput input;
  input.KeyPress(next, engine::KeyCode::M);
  runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
  Step(2);
  EXPECT_EQ(MoneyManager::Instance().Currency(), 1000);
  EXPECT_TRUE(Logged("<color=#00FF00>运行GetMoney事件</color>")) << log_->Text();
  // Starts as a real action so that reading None afterwards proves the failed lookup wrote to the
  // output argument.
  SpecialAction action = SpecialAction::GetMoney;
  EXPECT_FALSE(SpecialActionManager::Instance()->GetSpecialAction(engine::KeyCode::Z, action));
  EXPECT_EQ(action, SpecialAction::None);
}

}  // namespace
}  // namespace windows_test
