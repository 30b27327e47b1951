// Mutants of templates, scenes and records, loaded from a temporary content folder through
// Resources and Scenes as the game loads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/registry/GameClasses.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/fuzz/FuzzLoop.h"
#include "tests/support/RuntimeTest.h"

namespace fuzz_test {
namespace {

namespace fs = std::filesystem;
using engine::test::WriteAll;

const fs::path kData = PIXELWAY_TEST_DATA_DIR;
const fs::path kContent = PIXELWAY_CONTENT_DIR;

const std::vector<std::string> kWords = {
    "template",      "children", "components", "transform",   "rect",      "name",        "layer",
    "tag",           "active",   "type",       "enabled",     "path",      "asset",       "objects",
    "Turret",        "Aim",      "Fort",       "UI/Main",     "Mutant",    "Cycle",       "Missing/Nowhere",
    "Barrel/Muzzle", "",         "Text",       "Image",       "Button",    "CanvasGroup", "Camera",
    "UIRule",        "Material", "rules",      "controlName", "ruleNames", "shader",      "colors",
    "position",      "rotation", "scale",      "anchorMin",   "sizeDelta", "damage",      "spread",
    "waypoints",     "tint",     "muzzle",     "partner",     "target",
};

// A content folder holding the shipped resources (which the shipped scenes use), the test
// templates, a template that copies the mutant (so that a mutant naming "Cycle" closes a loop of
// two), and the mutant itself.
class ResourcesFuzzTest : public engine::test::RuntimeTest {
protected:
  // The files are put in place before RuntimeTest::SetUp, so the content folder is complete by the
  // time the base class does its work.
  void SetUp() override {
    fs::copy(kContent / "Resources", dir_.path() / "Resources", fs::copy_options::recursive);
    fs::create_directories(dir_.path() / "Resources" / "UI");
    fs::create_directories(dir_.path() / "Scenes");
    // copy_file is called without an overwrite option, so it throws if the target exists. The
    // shipped resources must therefore not contain files with these names, nor the Shop.json
    // copied below.
    for (const char* name : {"Turret.json", "Fort.json"})
      fs::copy_file(kData / "core/Resources" / name, dir_.path() / "Resources" / name);
    fs::copy_file(kData / "ui/Resources/UI/Shop.json", dir_.path() / "Resources/UI/Shop.json");
    WriteAll(dir_.path() / "Resources/Cycle.json", R"({"template": "Mutant", "name": "Cycle"})");
    // The build list has this one entry, so scene index 0 means Scenes/Mutant.json.
    WriteAll(dir_.path() / "Scenes/BuildList.json", R"({"scenes": ["Mutant"]})");
    RuntimeTest::SetUp();
    RegisterGameClasses();
    engine::test::RegisterTestComponents();
  }

  // Keeps the base fixture's options and changes only the content folder, to the temporary one
  // filled in SetUp.
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = RuntimeTest::Options();
    options.contentDir = dir_.path();
    return options;
  }

  // `folder` is "Resources" for templates and records, or "Scenes" for scenes. Each input is
  // written over the previous one.
  fs::path Mutant(const char* folder) const { return dir_.path() / folder / "Mutant.json"; }

  engine::test::TempDir dir_;
};

TEST_F(ResourcesFuzzTest, MutatedTemplatesLoadOrReport) {
  const std::vector<BaseFile> bases = {
      DataFile(kData / "core/Resources/Turret.json"),
      DataFile(kData / "core/Resources/Fort.json"),
      DataFile(kData / "ui/Resources/UI/Main.json"),
      DataFile(kData / "ui/Resources/UI/Shop.json"),
  };
  ForEachMutant(bases, 200, kWords, *log_, [&](const std::string& text) {
    WriteAll(Mutant("Resources"), text);
    // The name "Mutant" is the same for each input, so what was loaded under it has to be dropped
    // for the new text to be read.
    engine::Resources::UnloadAll();
    engine::GameObject* loaded = engine::Resources::LoadTemplate("Mutant");
    // The game copies templates into the scene; the copy must survive a frame too.
    if (loaded) engine::Instantiate(loaded);
    Step();
    // Clears the copy away so that it does not pile up in the scene or affect the next input.
    // After this `loaded` is only compared with null.
    engine::World::Current()->DestroySceneObjects();
    return loaded != nullptr;
  });
}

TEST_F(ResourcesFuzzTest, MutatedScenesLoadOrReport) {
  // Scenes are loaded by index below, so the build list has to be read first.
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  const std::vector<BaseFile> bases = {
      DataFile(kData / "core/Scenes/Arena.json"),
      DataFile(kContent / "Scenes/Loading.json"),
      DataFile(kContent / "Scenes/Game.json"),
  };
  ForEachMutant(bases, 200, kWords, *log_, [&](const std::string& text) {
    WriteAll(Mutant("Scenes"), text);
    engine::Resources::UnloadAll();
    const bool loaded = engine::Scenes::LoadSceneNow(0);
    // Runs a frame with whatever the load left behind, even after a failed load. Error lines
    // logged in this frame still count towards the verdict.
    Step();
    return loaded;
  });
}

// A record is only loaded, never placed in a scene, so unlike the tests above there is no frame to
// run. The Material base is written inline and uses both ways of giving a value list: a colour
// text and an array.
TEST_F(ResourcesFuzzTest, MutatedRecordsLoadOrReport) {
  const std::vector<BaseFile> bases = {
      DataFile(kData / "ui/Resources/Rule/UIRule.json"),
      {"Material", R"({"type": "Material", "shader": "Unlit", "colors": [{"name": "_Color", "value": "#FF8000"}],
                      "floats": [{"name": "_Glossiness", "value": 0.5}],
                      "vectors": [{"name": "_Offset", "value": [1, 2, 3, 4]}]})"},
  };
  ForEachMutant(bases, 200, kWords, *log_, [&](const std::string& text) {
    WriteAll(Mutant("Resources"), text);
    engine::Resources::UnloadAll();
    return engine::Resources::LoadRecord("Mutant") != nullptr;
  });
}

// Found by fuzzing under AddressSanitizer: a Game scene without its GameManager makes the on-demand
// one, which outlives scene loads. The shipped scene's own GameManager is then a copy that destroys
// itself, and that must not pass for the application quitting: were it to, the pixel pool of each
// later scene would leave its Ready callback behind in the surviving GameManager, to be called once
// the pool is gone.
TEST_F(ResourcesFuzzTest, AGameSceneWithoutItsGameManagerLeavesNoCallbackToADestroyedPool) {
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  const std::string shipped = engine::test::ReadAll(kContent / "Scenes/Game.json");
  nlohmann::json withoutManager = nlohmann::json::parse(shipped);
  for (nlohmann::json& object : withoutManager["objects"])
    if (object.value("name", "") == "GameManager") object["components"] = nlohmann::json::array();
  WriteAll(Mutant("Scenes"), withoutManager.dump());
  ASSERT_TRUE(engine::Scenes::LoadSceneNow(0));
  Step();

  WriteAll(Mutant("Scenes"), shipped);
  for (int load = 0; load < 4; ++load) {
    engine::Resources::UnloadAll();
    ASSERT_TRUE(engine::Scenes::LoadSceneNow(0));
    Step();
    EXPECT_FALSE(ORLEQ::Manager::GameManager::IsApplicationOut()) << "load " << load;
  }
  // Back to Ready runs every Ready callback the surviving GameManager holds.
  ORLEQ::Manager::GameManager::Instance()->Switch(GameState::Pause);
  ORLEQ::Manager::GameManager::Instance()->Switch(GameState::Ready);
  Step();
}

// Inputs the fuzzing found: each once crashed the loader (an exception escaped the parser), read a
// value beyond its field's range silently wrapped, or converted it with undefined behaviour.
TEST_F(ResourcesFuzzTest, NumbersBeyondTheirFieldsRangeAreErrorLines) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"name": "A", "layer": 1e999})", "Mutant.json:1:24: malformed JSON: number overflow"},
      {R"({"name": "A", "layer": 4294967304})", "/layer: expected a layer 0..31"},
      {R"({"components": [{"type": "Turret", "damage": 4294967299}]})",
       "/components/0/damage: expected a whole number"},
      {R"({"components": [{"type": "Turret", "range": 1e300}]})", "/components/0/range: expected a number"},
      {R"({"components": [{"type": "Turret", "offset": [0, -1e39, 0]}]})", "/components/0/offset: expected [x, y, z]"},
  };
  for (const auto& c : cases) {
    log_->Clear();
    WriteAll(Mutant("Resources"), c.text);
    engine::Resources::UnloadAll();
    engine::Resources::LoadTemplate("Mutant");
    EXPECT_EQ(ErrorCount(), 1) << c.text << "\n" << log_->Text();
    EXPECT_TRUE(Logged(c.error)) << c.text << "\n" << log_->Text();
  }
}

}  // namespace
}  // namespace fuzz_test
