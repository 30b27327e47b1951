// The shipped game started twice in one process, as tests and benchmarks do: the second start
// plays as the first did, whatever the first left behind mid-level (windows, pools, tasks, cached
// cameras, the game state, the physics settings, the gun's record).
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/Gun.h"
#include "tests/integration/CampaignTest.h"

namespace campaign_test {
namespace {

class RestartRun : public CampaignTest {
protected:
  // Ends the running game and starts it again over a fresh data folder.
  void Restart() {
    runtime_.reset();
    std::filesystem::remove_all(dir_.path() / "data");
    record_ = CampaignRecord{};
    Boot();
    Bot();
  }
};

TEST_F(RestartRun, ASecondStartPlaysAsTheFirstStartDid) {
  Boot();
  Bot();
  PlayAttempts(2);
  const nlohmann::json first = record_.Summary();
  ASSERT_EQ(record_.Won(), 2) << log_->Text();
  // Ended mid-level: windows open, the car moving, tasks and tweens running.
  ASSERT_TRUE(RunUntil(GameState::Playing));
  for (int i = 0; i < 200; ++i) Step();

  Restart();
  PlayAttempts(2);
  EXPECT_EQ(record_.Summary().dump(1), first.dump(1));
}

TEST_F(RestartRun, ASecondStartHasTheDefaultPhysicsSettingsAndNoGunRecord) {
  Boot();
  Bot();
  ASSERT_TRUE(RunUntil(GameState::Playing)) << log_->Text();
  const int gunLevel = Gun::GunLevel();
  ASSERT_GE(gunLevel, 0) << "the run loaded a gun record";
  const engine::Vec3 gravity = engine::Physics::gravity();
  engine::Physics::SetGravity({0.0f, -2.0f, 0.0f});
  ASSERT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 4));
  engine::Physics::IgnoreLayerCollision(3, 4);

  Restart();
  EXPECT_EQ(Gun::GunLevel(), -1);
  EXPECT_EQ(engine::Physics::gravity(), gravity);
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 4));
  ASSERT_TRUE(RunUntil(GameState::Playing)) << log_->Text();
  EXPECT_EQ(Gun::GunLevel(), gunLevel);
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 8)) << "the project's settings apply again";
}

ProgramOptions BotCampaign(const engine::test::TempDir& dir, const std::string& name) {
  ProgramOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 3;
  options.seed = 1;
  options.dataDir = (dir.path() / name).string();
  options.summaryFile = (dir.path() / (name + ".json")).string();
  return options;
}

int RunQuietly(const ProgramOptions& options) {
  testing::internal::CaptureStdout();
  const int code = RunProgram(options);
  testing::internal::GetCapturedStdout();
  return code;
}

TEST(ProgramRestart, TwoRunsInOneProcessPlayTheCampaignOfAFreshProcess) {
  engine::test::TempDir dir;
  ASSERT_EQ(RunBinary("--headless --autoplay --levels 3 --seed 1 --data-dir " + (dir.path() / "fresh").string() +
                      " --summary " + (dir.path() / "fresh.json").string()),
            0);
  ASSERT_EQ(RunQuietly(BotCampaign(dir, "first")), 0);
  ASSERT_EQ(RunQuietly(BotCampaign(dir, "second")), 0);
  const std::string fresh = WithoutWallClock(dir.path() / "fresh.json");
  ASSERT_NE(fresh.find("campaign"), std::string::npos) << fresh;
  EXPECT_EQ(WithoutWallClock(dir.path() / "first.json"), fresh);
  EXPECT_EQ(WithoutWallClock(dir.path() / "second.json"), fresh);
}

}  // namespace
}  // namespace campaign_test
