// The shipped game started twice in one process, as tests and benchmarks do: the second start
// plays as the first did, whatever the first left behind mid-level (windows, pools, tasks, cached
// cameras, the game state).
#include <filesystem>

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

}  // namespace
}  // namespace campaign_test
