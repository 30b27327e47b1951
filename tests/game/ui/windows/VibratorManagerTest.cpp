/*
 * Checks the vibration switch, the pulses it lets through and the recognition of device models,
 * without any window. Triggers go to the engine's haptics service, whose recorded pulses are
 * counted to tell a vibration from silence. The switch is static state shared by the whole process
 * and is read from the preferences just once, so these tests depend on each one running in its own
 * process.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/Haptics.h"
#include "engine/services/SystemInfo.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/ui/windows/VibratorManager.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Haptics;

class VibratorManagerTest : public engine::test::RuntimeTest {};

TEST_F(VibratorManagerTest, AFreshInstallVibratesAndTheSwitchSilencesAndIsStored) {
  EXPECT_TRUE(VibratorManager::VibratorEnable());
  VibratorManager::Trigger(HapticTypes::Selection);
  ASSERT_EQ(Haptics::Pulses().size(), 1u);

  // The listener is told the current state when it is bound, so it needs no separate first read,
  // and then the new state on each switch.
  std::vector<bool> told;
  VibratorManager::BindEvent([&told](bool on) { told.push_back(on); });
  VibratorManager::Switch();
  EXPECT_EQ(told, (std::vector<bool>{true, false})) << "called at once, then on the switch";
  EXPECT_EQ(PlayerPrefsHelp::GetInt("VibratorEnable", 1), 0);
  VibratorManager::Trigger(HapticTypes::LightImpact);
  EXPECT_EQ(Haptics::Pulses().size(), 1u) << "silent while off";
}

// After the first read the cached value wins: the 1 saved behind the manager's back is not
// noticed. Changes have to go through Switch to take effect.
TEST_F(VibratorManagerTest, TheStoredSwitchIsReadOnce) {
  PlayerPrefsHelp::Save("VibratorEnable", 0);
  EXPECT_FALSE(VibratorManager::VibratorEnable());
  PlayerPrefsHelp::Save("VibratorEnable", 1);
  EXPECT_FALSE(VibratorManager::VibratorEnable()) << "cached after the first read";
}

// Two calls in the same frame give one pulse; three frames later, at about 0.05 s, the next call
// pulses again.
TEST_F(VibratorManagerTest, UpdateTriggerKeepsItsInterval) {
  Step(3);  // the game clock is past 0.05 s
  VibratorManager::UpdateTrigger(HapticTypes::SoftImpact, 0.05f);
  VibratorManager::UpdateTrigger(HapticTypes::SoftImpact, 0.05f);
  EXPECT_EQ(Haptics::Pulses().size(), 1u);
  Step(3);
  VibratorManager::UpdateTrigger(HapticTypes::SoftImpact, 0.05f);
  EXPECT_EQ(Haptics::Pulses().size(), 2u);
}

TEST_F(VibratorManagerTest, AFailingPackageIsLoggedAndSurvived) {
  // Arms a failure for the next pulse; the trigger must log it and return instead of letting it
  // reach the caller.
  Haptics::FailNext("motor gone");
  VibratorManager::Trigger(HapticTypes::MediumImpact);
  EXPECT_TRUE(Logged("Error:motor gone"));
}

// The number after "iPhone" has to be compared as a number: as text "12" would sort before "9" and
// iPhone12,1 would be refused. An iPad or iPod is never counted as having the engine here,
// whatever its number, and an unknown model such as "PC" answers no to both.
TEST_F(VibratorManagerTest, DeviceModelsTellTheHapticEngine) {
  const struct {
    const char* model;
    bool padOrPod;
    bool taptic;
  } cases[] = {{"iPhone9,1", false, true}, {"iPhone8,2", false, false}, {"iPhone12,1", false, true},
               {"iPad8,1", true, false},   {"iPod9,1", true, false},    {"PC", false, false}};
  for (const auto& c : cases) {
    engine::SystemInfo::SetDeviceModel(c.model);
    EXPECT_EQ(VibratorManager::IsiPadOriPod(), c.padOrPod) << c.model;
    EXPECT_EQ(VibratorManager::IsTapticEngine(), c.taptic) << c.model;
  }
}

}  // namespace
