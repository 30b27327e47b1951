// Whole runs of the pixelway binary: a restart keeps the progress, equal runs give equal
// summaries, and the bot wins a long campaign from a fresh data folder.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/integration/CampaignTest.h"

namespace campaign_test {
namespace {

std::string Args(const engine::test::TempDir& dir, const std::string& summary, const std::string& more) {
  return "--headless --autoplay --data-dir " + (dir.path() / "data").string() + " --summary " +
         (dir.path() / summary).string() + " " + more;
}

TEST(ProgramRun, ARestartKeepsLevelMoneyPixelsUpgradesAndTheTutorial) {
  engine::test::TempDir dir;
  ASSERT_EQ(RunBinary(Args(dir, "first.json", "--levels 3")), 0);
  const nlohmann::json first = ReadJson(dir.path() / "first.json")["campaign"];
  ASSERT_TRUE(first.is_object());
  // A few frames of a second run read the stored progress back; nobody touches anything (the bot
  // would spend the money on the next level's upgrades).
  engine::test::WriteAll(dir.path() / "still.json", R"({"events": []})");
  ASSERT_EQ(RunBinary("--headless --frames 300 --data-dir " + (dir.path() / "data").string() + " --summary " +
                      (dir.path() / "second.json").string() + " --input " + (dir.path() / "still.json").string()),
            0);
  const nlohmann::json second = ReadJson(dir.path() / "second.json")["campaign"];
  ASSERT_TRUE(second.is_object());
  EXPECT_EQ(second["levelCounter"], first["levelCounter"]);
  EXPECT_EQ(second["money"], first["money"]);
  EXPECT_EQ(second["pixels"], first["pixels"]);
  EXPECT_EQ(second["boxPixels"], second["pixels"]) << "the box is refilled with the stored pixels";
  EXPECT_EQ(second["upgrades"], first["upgrades"]);
  EXPECT_EQ(second["guideIndex"], first["guideIndex"]);
  EXPECT_GT(first["levelCounter"].get<int>(), 0);
}

TEST(ProgramRun, TheSameSeedAndInputGiveTheSameSummary) {
  engine::test::TempDir a, b;
  ASSERT_EQ(RunBinary(Args(a, "summary.json", "--levels 2 --seed 7")), 0);
  ASSERT_EQ(RunBinary(Args(b, "summary.json", "--levels 2 --seed 7")), 0);
  const std::string one = WithoutWallClock(a.path() / "summary.json");
  EXPECT_FALSE(one.empty());
  EXPECT_EQ(one, WithoutWallClock(b.path() / "summary.json"));
}

TEST(ProgramRun, TheBotWinsNineInTenOfATwentyLevelCampaign) {
#if defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers twenty levels outlast a test's time limit; scripts/soak plays 200 there.
  GTEST_SKIP() << "the sanitizer build's long campaign is scripts/soak";
#endif
  engine::test::TempDir dir;
  ASSERT_EQ(RunBinary(Args(dir, "summary.json", "--levels 20")), 0);
  const nlohmann::json campaign = ReadJson(dir.path() / "summary.json")["campaign"];
  ASSERT_TRUE(campaign.is_object());
  const int won = campaign["levelsWon"].get<int>();
  EXPECT_EQ(won + campaign["levelsLost"].get<int>(), 20);
  EXPECT_GE(won, 18) << campaign.dump(1);
}

}  // namespace
}  // namespace campaign_test
