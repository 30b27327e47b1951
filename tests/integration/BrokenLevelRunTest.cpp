// A shipped content folder with one broken level file: one error line names the file and its fault,
// and the bot plays on through the levels that loaded. A level that cannot end (no money block to
// drive into) stops the campaign at its frame limit, and the program says so and fails.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/integration/CampaignTest.h"
#include "tests/support/BigBoxData.h"
#include "tests/support/TempDir.h"

namespace campaign_test {
namespace {

namespace fs = std::filesystem;

// Only a line that starts with "[error]" counts; the same text further along a line does not. A
// log that cannot be opened gives an empty list, so the callers' check for exactly one error fails
// instead of passing unnoticed.
std::vector<std::string> ErrorLines(const fs::path& log) {
  std::ifstream in(log);
  std::vector<std::string> errors;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("[error]", 0) == 0) errors.push_back(line);
  return errors;
}

struct Breakage {
  const char* name;
  const char* text;   // what the second level's file holds
  const char* fault;  // what its error line says
};

void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

// Needs no runtime fixture, because the game runs as a separate process through RunBinary and is
// judged by its exit code, log and summary.
class BrokenLevelRun : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenLevelRun, IsOneErrorLineAndTheOtherLevelsArePlayed) {
  engine::test::TempDir dir;
  const fs::path content = dir.path() / "content";
  fs::copy(PIXELWAY_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path level = content / "Resources" / "Levels" / "Level_2.json";
  std::ofstream(level, std::ios::trunc) << GetParam().text;

  const fs::path data = dir.path() / "data";
  ASSERT_EQ(RunBinary("--headless --autoplay --levels 2 --content " + content.string() + " --data-dir " +
                      data.string() + " --summary " + (dir.path() / "summary.json").string()),
            0);
  const std::vector<std::string> errors = ErrorLines(data / "pixelway.log");
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string() : errors.back());
  EXPECT_NE(errors[0].find(level.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().fault), std::string::npos) << errors[0];

  const nlohmann::json campaign = ReadJson(dir.path() / "summary.json")["campaign"];
  ASSERT_TRUE(campaign.is_object());
  EXPECT_EQ(campaign["levelsWon"].get<int>() + campaign["levelsLost"].get<int>(), 2) << "the next level stood in";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLevelRun,
    ::testing::Values(Breakage{"CutShort", "{\"name\": \"Level_2\", \"children\": [", "malformed JSON"},
                      Breakage{"NotATemplate", "[1, 2, 3]", "expected an object node"},
                      // Its car would start past every item and the level never end.
                      Breakage{
                          "StartPointDangles",
                          R"({"name": "Level_2", "components": [{"type": "Level", "startPoint": {"path": "Nowhere"}}],
                                                        "children": [{"name": "StartPoint"}]})",
                          "/components/0/startPoint: the required reference \"Nowhere\""},
                      Breakage{"NoStartPoint", R"({"name": "Level_2", "components": [{"type": "Level"}]})",
                               "/components/0/startPoint: a required reference is missing"}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

TEST(NeverEndingLevelRun, StopsTheCampaignWithAnErrorAndAFailingExit) {
  engine::test::TempDir dir;
  const fs::path content = dir.path() / "content";
  fs::copy(PIXELWAY_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path level = content / "Resources" / "Levels" / "Level_2.json";
  nlohmann::json tree = ReadJson(level);
  nlohmann::json kept = nlohmann::json::array();
  for (const nlohmann::json& item : tree["children"])
    if (item.value("name", "").rfind("Money", 0) != 0) kept.push_back(item);
  tree["children"] = kept;
  std::ofstream(level, std::ios::trunc) << tree.dump();
  const fs::path data = dir.path() / "data";
  engine::test::WriteBigBoxData(data, 0, 1);  // past the tutorial, at the second level

  const fs::path summary = dir.path() / "summary.json";
  EXPECT_EQ(RunBinary("--headless --autoplay --levels 1 --content " + content.string() + " --data-dir " +
                      data.string() + " --summary " + summary.string()),
            1);
  const std::vector<std::string> errors = ErrorLines(data / "pixelway.log");
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string() : errors.back());
  EXPECT_NE(errors[0].find("level 2 never ended (0 of 1 levels played)"), std::string::npos) << errors[0];
  const nlohmann::json campaign = ReadJson(summary)["campaign"];
  ASSERT_TRUE(campaign.is_object()) << "the summary is still written";
  EXPECT_EQ(campaign["levels"].back()["outcome"], "unfinished");
}

}  // namespace
}  // namespace campaign_test
