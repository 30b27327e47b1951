// Service start-up: the first-start events once per install, the progression names, the remote
// value, an unwritable analytics file, and the social SDK's start with its two switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/services/Social.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/services/FBInitializer.h"
#include "game/services/GAInitializer.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace {

using engine::ProgressionStatus;

// Every runtime a test builds gets the same temporary data folder, so whatever the first run
// writes to settings or service files is there for the next run in that test.
class ServiceStartupTest : public engine::test::RuntimeTest {
protected:
  // Settings must be stored as well as the folder set: the restart test relies on the first-start
  // flag reaching the second runtime.
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = RuntimeTest::Options();
    options.dataDir = dir_.path();
    options.storeSettings = true;
    return options;
  }
  // The old runtime is destroyed before the new one is built. A plain assignment from make_unique
  // would construct the second while the first still existed.
  void Restart() {
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>(Options());
  }
  // Adds the initializer to a new object and runs two frames, so callers can check the log,
  // records and files as soon as it returns. Anything the start should find, such as a remote
  // configuration file, has to be written before this call.
  void StartAnalytics() {
    engine::GameObject::Create("GA")->AddComponent<GAInitializer>();
    Step(2);
  }
  std::filesystem::path File(std::string_view name) const { return dir_.path() / name; }

  engine::test::TempDir dir_;
};

TEST_F(ServiceStartupTest, TheFirstStartTagsTheNewPlayerOncePerInstall) {
  StartAnalytics();
  const std::string first = engine::test::ReadAll(File(engine::Analytics::kEventsFile));
  EXPECT_NE(first.find(R"("type":"custom_dimension","index":1,"value":"new_user_tag")"), std::string::npos) << first;
  EXPECT_NE(first.find(R"("type":"design","eventId":"PlayerFirstLoadGame")"), std::string::npos) << first;
  // Exactly two records: the custom dimension and the design event matched above.
  EXPECT_EQ(engine::Analytics::Current()->records().size(), 2u);
  EXPECT_TRUE(Logged("===>GADesignEvent:PlayerFirstLoadGame"));
  // This stored flag is what marks the install as started, so the next run skips both events.
  EXPECT_EQ(PlayerPrefsHelp::GetInt(GAInitializer::FirstInitGAPrefKey, 0), 1);

  Restart();
  StartAnalytics();
  EXPECT_TRUE(engine::Analytics::Current()->isInitialized());
  EXPECT_TRUE(engine::Analytics::Current()->records().empty()) << "the second start sends nothing";
  // Comparing the whole file with the first run's text shows that the restart neither appended to
  // it nor emptied it.
  EXPECT_EQ(engine::test::ReadAll(File(engine::Analytics::kEventsFile)), first);

  // Only the settings are deleted and the events file stays, so the check below counts the new
  // runtime's in-memory records and not the lines in the file.
  PlayerPrefsHelp::DeleteAll();
  Restart();
  StartAnalytics();
  EXPECT_EQ(engine::Analytics::Current()->records().size(), 2u) << "deleted settings: a first start again";
}

// One level event: the status and number passed in, then the progression name expected in the
// record and the line expected in the log.
struct ProgressionCase {
  const char* name;
  ProgressionStatus status;
  int progress;
  const char* progression;
  const char* line;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgressionCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ProgressionCase& c, std::ostream* out) { *out << c.name; }

class ProgressionEventTest : public ServiceStartupTest, public ::testing::WithParamInterface<ProgressionCase> {};

TEST_P(ProgressionEventTest, TheLevelNumberHasAtLeastThreeDigits) {
  const ProgressionCase c = GetParam();
  // The call is static and needs no GAInitializer component, so the first-start events are not
  // sent and the event is the only record.
  GAInitializer::NewProgressionEvent(c.status, c.progress);
  const auto& records = engine::Analytics::Current()->records();
  ASSERT_EQ(records.size(), 1u);
  // The closing quote is part of the search text, so a longer name such as Level_0123 cannot pass
  // for Level_012.
  EXPECT_NE(records[0].find(std::string(R"("progression":")") + c.progression + "\""), std::string::npos) << records[0];
  EXPECT_TRUE(Logged(c.line)) << log_->Text();
}

// Three digits are a minimum width, not a fixed one: 5 becomes 005, 12 becomes 012, and 1234 keeps
// all four digits.
INSTANTIATE_TEST_SUITE_P(Levels, ProgressionEventTest,
                         ::testing::Values(ProgressionCase{"Complete12", ProgressionStatus::Complete, 12, "Level_012",
                                                           "===>GAProgressEvent:Complete_012"},
                                           ProgressionCase{"Start5", ProgressionStatus::Start, 5, "Level_005",
                                                           "===>GAProgressEvent:Start_005"},
                                           ProgressionCase{"Fail1234", ProgressionStatus::Fail, 1234, "Level_1234",
                                                           "===>GAProgressEvent:Fail_1234"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceStartupTest, TheRemoteValueIsLoggedWhenTheConfigurationArrives) {
  engine::test::WriteAll(File(engine::Analytics::kRemoteConfigFile), R"({"Paving": "fast", "Other": 3})");
  StartAnalytics();
  EXPECT_TRUE(Logged("Paving:fast"));
  // The first and the last occurrence are at the same place, so there is just one. The check
  // before it rules out that both searches found nothing.
  EXPECT_EQ(log_->Text().find("Paving:"), log_->Text().rfind("Paving:")) << "once";
  // A JSON number comes back as its text, here 3 as "3".
  EXPECT_EQ(engine::Analytics::Current()->GetRemoteConfigsValueAsString("Other"), "3");
}

TEST_F(ServiceStartupTest, AMalformedRemoteConfigurationIsOneErrorLineAndNoValue) {
  engine::test::WriteAll(File(engine::Analytics::kRemoteConfigFile), "{\"Paving\": }");
  StartAnalytics();
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged(File(engine::Analytics::kRemoteConfigFile).string() + ":1:")) << log_->Text();
  EXPECT_FALSE(Logged("Paving:")) << "no configuration arrived";
  // A key without a value gives an empty string.
  EXPECT_EQ(engine::Analytics::Current()->GetRemoteConfigsValueAsString("Paving"), "");
}

TEST_F(ServiceStartupTest, AnUnwritableAnalyticsFileIsOneWarningAndTheGameGoesOn) {
  // A directory under the file's name makes opening it for writing fail without touching
  // permissions.
  std::filesystem::create_directories(File(engine::Analytics::kEventsFile));
  StartAnalytics();
  int warnings = 0;
  // The comparison is a bool, so each warning entry adds 1.
  for (const auto& entry : log_->Entries()) warnings += entry.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 1) << log_->Text();
  EXPECT_EQ(engine::Analytics::Current()->records().size(), 2u) << "kept in memory";
  // The flag is set although nothing reached the disk, so a failed write does not make the next
  // run a first start.
  EXPECT_EQ(PlayerPrefsHelp::GetInt(GAInitializer::FirstInitGAPrefKey, 0), 1);
  Step(3);
}

TEST_F(ServiceStartupTest, TheSocialSdkStartsThenGetsItsSwitchesAndTheAppActivation) {
  engine::GameObject::Create("FB")->AddComponent<FBInitializer>();
  engine::Social* social = engine::Social::Current();
  EXPECT_FALSE(social->IsInitialized()) << "the start completes after the call";
  Step(1);
  EXPECT_TRUE(social->IsInitialized());
  EXPECT_TRUE(social->advertiserTrackingEnabled());
  EXPECT_TRUE(social->autoLogAppEventsEnabled());
  // This is a reference to the live list, so the sixth record below appears in it without fetching
  // it again.
  const auto& records = social->records();
  // Only the order of the ends is checked: init comes first and the activation last, after the
  // switches have been set.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_NE(records[0].find(R"("call":"init")"), std::string::npos);
  EXPECT_NE(records[4].find(R"("call":"activate_app")"), std::string::npos);
  EXPECT_FALSE(engine::test::ReadAll(File(engine::Social::kRecordFile)).empty());

  // Started already: a second initializer only activates the app.
  engine::GameObject::Create("FB2")->AddComponent<FBInitializer>();
  // No frame is stepped here: with the SDK already started, the activation is recorded while the
  // component is being added.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_NE(records[5].find(R"("call":"activate_app")"), std::string::npos);
}

TEST_F(ServiceStartupTest, AFailedSocialStartIsOnlyLogged) {
  // The SDK has to be unavailable before the component is added, because adding it begins the
  // start.
  engine::Social::Current()->SetAvailable(false);
  engine::GameObject::Create("FB")->AddComponent<FBInitializer>();
  Step(3);
  EXPECT_TRUE(Logged("Failed to Initialize the Facebook SDK"));
  // The app must not be activated after a failed start, whatever else was recorded.
  for (const std::string& line : engine::Social::Current()->records())
    EXPECT_EQ(line.find("activate_app"), std::string::npos) << line;
}

}  // namespace
