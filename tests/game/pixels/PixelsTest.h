#pragma once
// PixelsTest: a fresh runtime over the shipped content (the cube template and its record), every
// game class registered, the update dispatcher driving the task engine, the log captured; helpers
// for a ground, a container and the game state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/core/Layer.h"
#include "game/core/UpdateManager.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelManager.h"
#include "game/pixels/PixelPoolInit.h"
#include "game/registry/GameClasses.h"
#include "game/resources/ObjectPool.h"
#include "game/resources/ResourceCollection.h"
#include "tests/support/RuntimeTest.h"

namespace pixels_test {

using ORLEQ::Manager::GameManager;

class PixelsTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    UpdateManager::Instance();
  }

  // Runs whole frames until at least `seconds` of game time have passed.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 2); }

  static void SwitchTo(GameState state) { GameManager::Instance()->Switch(state); }

  // A pool init of `prepareCount` cubes, with the loading it takes part in run to its end; false
  // when the loading never completed.
  bool LoadPoolOf(int prepareCount) {
    engine::GameObject* holder = engine::GameObject::Create("PixelPoolInit");
    holder->AddComponent<PixelPoolInit>()->prepareCount = prepareCount;
    bool complete = false;
    ORLEQ::Manager::ResourceCollection::Instance().RegistOnCompleteAction([&] { complete = true; });
    GameManager::Instance();
    for (int i = 0; i < 20 && !complete; ++i) Step();
    return complete;
  }

  // A wide static ground on `layer` whose top is at y = 0.
  static engine::GameObject* Ground(int layer = Layer::Ground) {
    engine::GameObject* go = engine::GameObject::Create("Ground");
    go->SetLayer(layer);
    go->transform()->SetPosition({0, -0.5f, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    return go;
  }

  // A container of `x` × `y` slots per layer, made at `position`.
  static PixelContainer* Container(int x, int y, float space, engine::Vec3 position = {0, 0, 0}) {
    engine::GameObject* go = engine::GameObject::Create("Container");
    go->SetActive(false);
    go->transform()->SetPosition(position);
    auto* container = go->AddComponent<PixelContainer>();
    container->size = {x, y};
    container->space = space;
    go->SetActive(true);
    return container;
  }

  // A cube taken from the pool at world `position`, at the scene root.
  static PixelPiece* PieceAt(engine::Vec3 position) {
    PixelPiece* piece = PixelManager::Instance().CreatePiece(nullptr);
    piece->transform()->SetPosition(position);
    return piece;
  }

  // The local scale of every run-time cube, as the shipped record sets it.
  static engine::Vec3 CubeScale() { return PixelManager::Instance().config->pieceScale * engine::kVecOne; }

  // The idle cubes waiting in the pool.
  static int IdleInPool() {
    engine::Transform* holder = ORLEQ::Manager::ObjectPool::Instance().Root()->transform()->Find("PixelPiece");
    if (!holder) return 0;
    int idle = 0;
    for (engine::Transform* child : holder->children()) idle += !child->gameObject()->activeSelf();
    return idle;
  }
};

}  // namespace pixels_test
