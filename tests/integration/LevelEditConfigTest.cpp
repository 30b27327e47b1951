// The level-authoring record lists the placeable items the shipped levels are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/gameplay/LevelEditConfig.h"
#include "game/gameplay/LevelItemBase.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace campaign_test {
namespace {

// Every "template" a level file names, at any depth.
void TemplatesIn(const nlohmann::json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    // A "template" value that is not a string is not collected, though the loop below still
    // descends into it. The set keeps one entry per path, however many levels use it.
    if (const auto it = node.find("template"); it != node.end() && it->is_string()) out.insert(it->get<std::string>());
    for (const auto& [key, value] : node.items()) TemplatesIn(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) TemplatesIn(value, out);
  }
}

class LevelEditConfigTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
  }
};

TEST_F(LevelEditConfigTest, ListsEveryItemTemplateTheShippedLevelsPlace) {
  auto* config = engine::Resources::Load<LevelEditConfig>(LevelEditConfig::DefaultPath);
  ASSERT_NE(config, nullptr);
  const std::vector<std::string> listed = config->GetItemList();

  std::set<std::string> templates;
  const auto folder = engine::Resources::ResourcesFolder() / "Levels";
  int levels = 0;
  // The files are numbered from 1 without a fixed end, and the first number that cannot be read
  // stops the loop. A gap in the numbering would therefore leave the later levels unchecked.
  for (int k = 1;; ++k) {
    std::string text;
    if (!engine::ReadTextFile(folder / ("Level_" + std::to_string(k) + ".json"), text)) break;
    ++levels;
    TemplatesIn(nlohmann::json::parse(text), templates);
  }
  // Without this floor, a wrong folder would yield no templates and the loop below would pass
  // without checking anything.
  ASSERT_GE(levels, 10);

  int items = 0;
  // Each distinct template is checked once, so items counts kinds of item and not their placements
  // in the levels.
  for (const std::string& path : templates) {
    engine::GameObject* made = engine::Resources::LoadTemplate(path);
    ASSERT_NE(made, nullptr) << path;
    if (!made->GetComponent<LevelItemBase>()) continue;  // the upgrade stop, the catch plane
    ++items;
    // The list is matched against the loaded object's own name, not the path by which the level
    // file refers to it.
    EXPECT_NE(std::find(listed.begin(), listed.end(), made->name()), listed.end()) << path << " is not listed";
  }
  EXPECT_GE(items, 9) << "gates, six kinds of target, money blocks, traps";
}

}  // namespace
}  // namespace campaign_test
