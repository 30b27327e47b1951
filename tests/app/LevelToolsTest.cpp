/*
 * Runs the level tool in-process as a command line would. The fixture copies the real resources
 * into a temporary folder and adds a small level. Tests hand argument lists to a runner that
 * parses them and calls the tool, then judge it by exit code, captured stdout and the level file
 * on disk. The copy lets the replace command rewrite a level without touching the source content.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/LevelTools.h"
#include "app/Options.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A content folder with the trap template and a row of two markers under a ReplaceObjects.
class LevelToolsTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    fs::copy(fs::path(PIXELWAY_CONTENT_DIR) / "Resources", resources(), fs::copy_options::recursive);
    // Neither marker copies a template, but the second is named like one. Before a replace,
    // convert can therefore match that one by name and nothing else in the row.
    engine::test::WriteAll(resources() / "Levels/Row.json", R"({"name": "Row", "children": [
      {"name": "Markers",
       "components": [{"type": "ReplaceObjects", "replaceTarget": {"asset": "Prefabs/Trap"}}],
       "children": [{"name": "A", "transform": {"position": [1, 0, 2]}},
                    {"name": "Trap", "transform": {"position": [-1, 0, 4], "rotation": [0, 90, 0]}}]}]})");
  }

  fs::path resources() const { return dir_.path() / "Resources"; }

  // Parses `args` (after --content and the copy) as the command line and runs the level tool; the
  // exit code.
  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--content", dir_.path().string()});
    return RunAsGiven(std::move(args));
  }
  int RunAsGiven(std::vector<std::string> args) {
    // Inserting may reallocate the strings, so the program name has to go in before the pointers
    // below are taken.
    args.insert(args.begin(), "pixelway");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ProgramOptions options;
    // The offset keeps a parse exit apart from the tool's own code: a usage error of 2 arrives as
    // 102, while a failure inside the tool stays 1.
    if (auto code = ParseOptions(static_cast<int>(argv.size()), argv.data(), options)) return 100 + *code;
    return RunLevelTool(options);
  }

  engine::test::TempDir dir_;
};

TEST_F(LevelToolsTest, ReplaceWritesTheSwappedChildrenBack) {
  testing::internal::CaptureStdout();
  ASSERT_EQ(Run({"level", "replace", "Levels/Row", "Markers"}), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("replaced 2 children"), std::string::npos);

  const nlohmann::json row = nlohmann::json::parse(engine::test::ReadAll(resources() / "Levels/Row.json"));
  const nlohmann::json& children = row["children"][0]["children"];
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]["template"], "Prefabs/Trap");
  EXPECT_EQ(children[0]["name"], "Trap_0");
  EXPECT_EQ(children[1]["name"], "Trap_1");
  EXPECT_EQ(children[1]["transform"]["position"], (nlohmann::json{-1.0f, 0.0f, 4.0f}));
  // The marker's three angles come back as a quaternion: a 90° turn about y puts sin(45°) =
  // 0.7071068 in the y slot, index 1.
  EXPECT_NEAR(children[1]["transform"]["rotation"][1].get<float>(), 0.7071068f, 1e-5f)
      << "turned 90° as the marker was";
  EXPECT_EQ(row["children"][0]["components"][0]["type"], "ReplaceObjects") << "the rest of the file is kept";

  // The written file loads: the markers, and two traps of a model and a spike each.
  testing::internal::CaptureStdout();
  ASSERT_EQ(Run({"level", "convert", "Levels/Row"}), 0);
  const std::string listed = testing::internal::GetCapturedStdout();
  EXPECT_NE(listed.find("Markers/Trap_0 -> Trap"), std::string::npos) << listed;
  // Markers counts 1 and each trap 3 (itself, model, spike), so 1 + 2 × 3 = 7 objects, of which
  // the two trap roots map to an item.
  EXPECT_NE(listed.find("2 of 7 objects"), std::string::npos) << "the traps map by the template they copy: " << listed;
}

TEST_F(LevelToolsTest, ItemsAndConvertListThePlaceableItems) {
  testing::internal::CaptureStdout();
  ASSERT_EQ(Run({"level", "items"}), 0);
  const std::string items = testing::internal::GetCapturedStdout();
  EXPECT_NE(items.find("0\tNone\n1\tGate\n"), std::string::npos) << items;
  EXPECT_NE(items.find("2\tTarget_House\n"), std::string::npos) << items;
  EXPECT_NE(items.find("9\tTrap\n"), std::string::npos);
  EXPECT_NE(items.find("RoadWidth 5.6, RoadOffset 54.6"), std::string::npos);

  testing::internal::CaptureStdout();
  ASSERT_EQ(Run({"level", "convert", "Levels/Row"}), 0);
  const std::string converted = testing::internal::GetCapturedStdout();
  // No replace has run in this test, so the match comes from the marker's name; the three objects
  // are Markers, A and Trap.
  EXPECT_NE(converted.find("Markers/Trap -> Trap"), std::string::npos) << converted;
  EXPECT_NE(converted.find("1 of 3 objects"), std::string::npos) << converted;
}

// Every item a shipped level places maps back to its entry of Rule/LevelEditConfig, by the template
// it copies (the generated levels name their items by their place, "Gates_1_L", not "Gate").
TEST_F(LevelToolsTest, ConvertMapsEveryPlacedItemOfEveryShippedLevel) {
  const nlohmann::json config = nlohmann::json::parse(engine::test::ReadAll(resources() / "Rule/LevelEditConfig.json"));
  std::vector<std::string> itemTemplates;
  for (const nlohmann::json& item : config["items"]) itemTemplates.push_back(item["asset"]);
  int levels = 0;
  for (const auto& entry : fs::directory_iterator(resources() / "Levels")) {
    const std::string name = entry.path().stem().string();
    // rfind with position 0 is a prefix test; it also leaves out the Row.json that SetUp added.
    if (entry.path().extension() != ".json" || name.rfind("Level_", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++levels;
    // The placed items, from the file: path below the root -> the item's template name.
    std::vector<std::string> expected;
    // A std::function, because the lambda calls itself through the captured variable.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& path) {
      // A node without children yields an empty array, which ends the recursion.
      for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
        // The root's own name stays out of the path: its child gives "Markers", and the child
        // below that "Markers/Trap".
        const std::string below = path.empty() ? child.value("name", "") : path + "/" + child.value("name", "");
        const std::string copied = child.value("template", "");
        if (std::find(itemTemplates.begin(), itemTemplates.end(), copied) != itemTemplates.end())
          expected.push_back(below + " -> " + fs::path(copied).filename().string() + "\n");
        walk(child, below);
      }
    };
    walk(nlohmann::json::parse(engine::test::ReadAll(entry.path())), "");
    // Without this, a level in which the walk found no items would pass with nothing compared.
    ASSERT_FALSE(expected.empty());
    testing::internal::CaptureStdout();
    // --content after the tool's name works as well as before it.
    ASSERT_EQ(RunAsGiven({"level", "convert", "Levels/" + name, "--content", dir_.path().string()}), 0);
    const std::string converted = testing::internal::GetCapturedStdout();
    for (const std::string& line : expected) EXPECT_NE(converted.find(line), std::string::npos) << line << converted;
  }
  // Guards against a loop that matched few or no files and so proved little.
  EXPECT_GE(levels, 10);
}

TEST_F(LevelToolsTest, BadArgumentsFailWithoutWriting) {
  const std::string before = engine::test::ReadAll(resources() / "Levels/Row.json");
  struct Case {
    std::vector<std::string> args;
    // The first path leads back to the existing Row.json, so its refusal is about the form of the
    // path and not a missing file. Codes of 102 come from ParseOptions, codes of 1 from the tool.
    int code;
  } cases[] = {{{"level", "replace", "../Resources/Levels/Row", "Markers"}, 1},
               {{"level", "replace", "Levels/Row", "Nowhere"}, 1},
               {{"level", "replace", "Levels/Row"}, 102},
               {{"level", "replace", "Levels/Missing", "Markers"}, 1},
               {{"level", "convert", "Levels/Missing"}, 1},
               {{"level"}, 102}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(c.args), c.code);
    // Each capture has to be ended before the next pass, since gtest allows one capturer per
    // stream at a time.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(engine::test::ReadAll(resources() / "Levels/Row.json"), before);
}

TEST(ProgramOptionsLevel, TestLevelFlag) {
  std::vector<std::string> args{"pixelway", "--test-level", "3"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  ProgramOptions options;
  // An empty result means parsing succeeded and the program should go on. The count 3 must match
  // the size of args.
  ASSERT_FALSE(ParseOptions(3, argv.data(), options));
  EXPECT_EQ(options.testLevel, 3);
  EXPECT_TRUE(options.levelTool.empty());
}

}  // namespace
