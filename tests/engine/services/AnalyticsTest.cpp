// The analytics stand-in's JSON lines and remote values, and the services without a runtime.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/services/Social.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class AnalyticsTest : public test::LogCaptureTest {};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithItsFrame) {
  test::TempDir dir;
  RuntimeOptions options;
  // The events file and the remote values both live in this directory, so the test leaves nothing
  // elsewhere.
  options.dataDir = dir.path();
  options.storeSettings = false;
  Runtime runtime(options);
  // Put in place before Initialize, so that the values exist by the time they are asked for.
  test::WriteAll(dir.path() / Analytics::kRemoteConfigFile, R"({"Paving": "slow", "Flag": true})");
  Analytics* analytics = Analytics::Current();
  analytics->Initialize();
  // Two frames have run when the events are added, which is why each expected line carries frame
  // 2. The comparison covers the whole file, so order, field order and line ends count too.
  runtime.Run(2);
  analytics->AddDesignEvent("Tapped");
  analytics->AddProgressionEvent(ProgressionStatus::Fail, "Level_003");
  analytics->SetCustomDimension01("group_b");
  EXPECT_EQ(test::ReadAll(dir.path() / Analytics::kEventsFile),
            "{\"frame\":2,\"type\":\"design\",\"eventId\":\"Tapped\"}\n"
            "{\"frame\":2,\"type\":\"progression\",\"status\":\"Fail\",\"progression\":\"Level_003\"}\n"
            "{\"frame\":2,\"type\":\"custom_dimension\",\"index\":1,\"value\":\"group_b\"}\n");
  EXPECT_EQ(analytics->GetRemoteConfigsValueAsString("Paving"), "slow");
  // A JSON boolean comes back as text, and a key that is absent gives an empty string.
  EXPECT_EQ(analytics->GetRemoteConfigsValueAsString("Flag"), "true");
  EXPECT_EQ(analytics->GetRemoteConfigsValueAsString("Missing"), "");
}

// No Runtime may be alive in this test, as the services are reached through it.
TEST_F(AnalyticsTest, WithoutARuntimeThereAreNoServices) {
  EXPECT_EQ(Analytics::Current(), nullptr);
  EXPECT_EQ(Social::Current(), nullptr);
}

}  // namespace
}  // namespace engine
