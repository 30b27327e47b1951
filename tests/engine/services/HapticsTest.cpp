/*
 * Checks the haptics service, which records the pulses it is asked to play so that tests can
 * inspect them. All of its state is static: the pulse record, an armed failure and the continuous
 * haptic are reached without an object, and Clear empties the record.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/services/Haptics.h"
#include "tests/support/LogCaptureTest.h"

namespace engine {
namespace {

using HapticsTest = test::LogCaptureTest;

TEST_F(HapticsTest, PulsesAreRecordedInOrderWithADebugLine) {
  Haptics::Play(HapticTypes::Selection);
  Haptics::Play(HapticTypes::LightImpact);
  ASSERT_EQ(Haptics::Pulses().size(), 2u);
  EXPECT_EQ(Haptics::Pulses()[0].type, HapticTypes::Selection);
  EXPECT_EQ(Haptics::Pulses()[1].type, HapticTypes::LightImpact);
  EXPECT_TRUE(Logged("[Haptics] LightImpact"));
  Haptics::Clear();
  EXPECT_TRUE(Haptics::Pulses().empty());
}

TEST_F(HapticsTest, ALongSessionKeepsTheLatestPulsesInABoundedRecord) {
  for (int i = 0; i < 20000; ++i) Haptics::Play(HapticTypes::LightImpact);
  Haptics::Play(HapticTypes::HeavyImpact);
  // 20001 pulses were played, yet the record must keep between 4096 and 8192. The range leaves
  // room for dropping old pulses in batches, and the newest one must always be last.
  EXPECT_GE(Haptics::Pulses().size(), 4096u);
  EXPECT_LE(Haptics::Pulses().size(), 8192u);
  EXPECT_EQ(Haptics::Pulses().back().type, HapticTypes::HeavyImpact);
  Haptics::Clear();
}

TEST_F(HapticsTest, AFailureAskedForIsThrownOnceAndNothingIsRecorded) {
  // Arms one failure. The next Play throws before it records anything, and the one after that
  // works normally.
  Haptics::FailNext("no motor");
  EXPECT_THROW(Haptics::Play(HapticTypes::Success), std::runtime_error);
  EXPECT_TRUE(Haptics::Pulses().empty());
  Haptics::Play(HapticTypes::Success);
  EXPECT_EQ(Haptics::Pulses().size(), 1u);
}

TEST_F(HapticsTest, AContinuousHapticRunsUntilStopped) {
  // A continuous haptic is a state, not a pulse: it stays running until StopContinuous is called.
  Haptics::PlayContinuous(0.5f, 0.2f, 1.0f);
  EXPECT_TRUE(Haptics::Continuous().running);
  EXPECT_EQ(Haptics::Continuous().intensity, 0.5f);
  Haptics::StopContinuous();
  EXPECT_FALSE(Haptics::Continuous().running);
}

}  // namespace
}  // namespace engine
