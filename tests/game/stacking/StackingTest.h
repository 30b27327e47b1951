#pragma once
// StackingTest: a fresh runtime over the shipped content with the game's classes, a stack object
// manager holding the demo cube and dollar templates, and helpers that build containers in code.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/UpdateManager.h"
#include "game/registry/GameClasses.h"
#include "game/stacking/ContainerObject.h"
#include "game/stacking/ContainerRoomLimit.h"
#include "game/stacking/ContainerSortBase.h"
#include "game/stacking/StackObjectManager.h"
#include "tests/support/RuntimeTest.h"

namespace stacking_test {

class StackingTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    UpdateManager::Instance();
  }

  void MakeManager() {
    engine::GameObject* go = engine::GameObject::Create("StackObjectManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<StackObjectManager>();
    manager->collectableObjectBases = {engine::Resources::Load<CollectableObjectBase>("Demo/Stacking/Cube"),
                                       engine::Resources::Load<CollectableObjectBase>("Demo/Stacking/Dollar")};
    go->SetActive(true);
  }

  // Sets a component's authored fields from JSON, as a template would.
  template <class C> static void Configure(C* component, const nlohmann::json& fields) {
    std::vector<engine::PendingRef> pending;
    engine::JsonFieldReader reader(fields, "test", "/", pending);
    reader.Read(*component, "test");
  }

  // A container of cubes on a new inactive object named `name` (activate it when set up).
  template <class Sorter = ContainerSortRecycle>
  ContainerObject* MakeContainer(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->SetActive(false);
    go->template AddComponent<Sorter>();
    auto* container = go->AddComponent<ContainerObject>();
    container->stackObjectType = StackObjectType::Cube;
    return container;
  }
};

}  // namespace stacking_test
