#pragma once
// RunTest: a fresh runtime over the shipped content with every game class registered, a UI root
// and the update dispatcher; helpers that place the test player and level (tests/data/run), boot
// the game through its own loading, and drive the game state.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/UpdateManager.h"
#include "game/gameplay/Gun.h"
#include "game/gameplay/GunBehaviour.h"
#include "game/gameplay/Player.h"
#include "game/pixels/PieceTag.h"
#include "game/registry/GameClasses.h"
#include "game/resources/ResourceCollection.h"
#include "tests/support/PlaceObjects.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace run_test {

using ORLEQ::Manager::GameManager;

inline const std::filesystem::path kRunData = PIXELWAY_TEST_DATA_DIR "/run";

class RunTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    engine::GameObject::Create("[UI]", true)->AddComponent<engine::Canvas>();
    UpdateManager::Instance();
  }

  // Builds the roots of a {"objects": [...]} file of tests/data/run into the scene, as a scene
  // load would, and activates them.
  std::vector<engine::GameObject*> Place(const std::string& file) {
    return engine::test::PlaceObjects(kRunData / file, log_->Text());
  }

  // Builds the first root of a {"objects": [...]} file of tests/data/run as a template file is
  // built (an asset, not placed), whatever error lines its content gives.
  static engine::GameObject* BuildTemplate(const std::string& file) {
    const std::filesystem::path path = kRunData / file;
    const nlohmann::json j = nlohmann::json::parse(engine::test::ReadAll(path));
    engine::World& world = *engine::World::Current();
    engine::World::BuildScope scope(world);
    engine::TemplateBuilder builder(world, path.string(), true);
    engine::GameObject* root = builder.Build(j["objects"][0], nullptr, "/objects/0");
    builder.ResolveReferences(root->transform());
    return root;
  }

  // The test player, the run camera and the effects manager; the game-state owner starts the
  // loading at the next frame, and the frames run until it is complete and the game is Ready.
  Player* Boot() {
    Place("Player.json");
    ORLEQ::Manager::ResourceCollection::Instance().RegistOnCompleteAction([this] { loaded_ = true; });
    GameManager::Instance();
    for (int i = 0; i < 30 && !loaded_; ++i) Step();
    EXPECT_TRUE(loaded_);
    Switch(GameState::Ready);
    return Player::Instance();
  }

  static void Switch(GameState state) { GameManager::Instance()->Switch(state); }
  static Gun& PlayerGun() { return *Player::Instance()->gunBehaviour()->gun; }
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
  // Cubes in level `level` of the shipped block model the test parts and targets show.
  static int BlockCubes(int level) { return (2 + level) * (3 + level) * 2; }
  static int Shown(const PieceTag* model) { return static_cast<int>(model->pieces.size()); }

  bool loaded_ = false;
};

}  // namespace run_test
