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

TEST_F(HapticsTest, AFailureAskedForIsThrownOnceAndNothingIsRecorded) {
  Haptics::FailNext("no motor");
  EXPECT_THROW(Haptics::Play(HapticTypes::Success), std::runtime_error);
  EXPECT_TRUE(Haptics::Pulses().empty());
  Haptics::Play(HapticTypes::Success);
  EXPECT_EQ(Haptics::Pulses().size(), 1u);
}

TEST_F(HapticsTest, AContinuousHapticRunsUntilStopped) {
  Haptics::PlayContinuous(0.5f, 0.2f, 1.0f);
  EXPECT_TRUE(Haptics::Continuous().running);
  EXPECT_EQ(Haptics::Continuous().intensity, 0.5f);
  Haptics::StopContinuous();
  EXPECT_FALSE(Haptics::Continuous().running);
}

}  // namespace
}  // namespace engine
