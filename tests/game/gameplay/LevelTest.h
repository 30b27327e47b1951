#pragma once
// LevelTest: the run fixture with the level loader in the scene, over the shipped level templates
// (content/Resources/Levels), and a recorder of the game-state switches.

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/core/LevelManager.h"
#include "game/gameplay/Level.h"
#include "game/resources/SceneManager.h"
#include "tests/game/gameplay/RunTest.h"

namespace run_test {

using ORLEQ::Manager::LevelManager;
using ORLEQ::Manager::SceneManager;

inline const std::filesystem::path kLevelsData = PIXELWAY_TEST_DATA_DIR "/levels";

class LevelTest : public RunTest {
protected:
  void TearDown() override {
    SceneManager::SetEditorTestLevel(std::nullopt);
    RunTest::TearDown();
  }

  // The loader with the shipped templates "Levels/Level_<n>" for each n of `numbers`.
  static SceneManager* Loader(const std::vector<int>& numbers) {
    auto* loader = engine::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
    for (int n : numbers) loader->levels.emplace_back(Template(n));
    return loader;
  }
  static Level* Template(int n) { return engine::Resources::Load<Level>("Levels/Level_" + std::to_string(n)); }
  static std::string CurName() {
    Level* level = SceneManager::Instance()->curLevel();
    return level ? level->gameObject()->name() : std::string("none");
  }

  // Builds the roots of a tests/data/levels file into the scene, loader errors allowed.
  void PlaceLevelsFile(const std::string& file) {
    const std::filesystem::path path = kLevelsData / file;
    std::string text;
    ASSERT_TRUE(engine::ReadTextFile(path, text)) << path;
    const nlohmann::json j = nlohmann::json::parse(text);
    engine::World& world = *engine::World::Current();
    std::vector<engine::GameObject*> roots;
    {
      engine::World::BuildScope scope(world);
      engine::TemplateBuilder builder(world, path.string(), false);
      for (std::size_t i = 0; i < j["objects"].size(); ++i)
        roots.push_back(builder.Build(j["objects"][i], nullptr, "/objects/" + std::to_string(i)));
      builder.ResolveReferences(nullptr);
    }
    for (engine::GameObject* root : roots) world.Activate(root);
  }

  // Records every switch from now on (the registration's own call is dropped).
  void RecordStates() {
    GameManager::Instance()->RegistOnStateChangeAction([this](GameState s) { states_.push_back(s); });
    states_.clear();
  }

  std::vector<GameState> states_;
};

}  // namespace run_test
