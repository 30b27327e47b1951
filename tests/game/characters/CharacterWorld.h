#pragma once
// CharacterWorld: a small world for one character — ground boxes, a navigation mesh, links — with
// the character built from the shipped demo body.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/AIBase.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace characters_test {

class CharacterWorld : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
  }

  // A box whose top is at `top`, spanning x0..x1 and z0..z1, on the ground layer.
  void Ground(float x0, float x1, float z0, float z1, float top = 0.0f) {
    engine::GameObject* go = engine::GameObject::Create("Ground");
    go->SetLayer(9);
    go->transform()->SetPosition({(x0 + x1) * 0.5f, top - 0.5f, (z0 + z1) * 0.5f});
    go->AddComponent<engine::BoxCollider>()->SetSize({x1 - x0, 1.0f, z1 - z0});
  }
  void Link(engine::Vec3 a, engine::Vec3 b, engine::OffMeshLinkType type) {
    engine::GameObject* go = engine::GameObject::Create("Link");
    engine::Transform* start = engine::GameObject::Create("Start")->transform();
    engine::Transform* end = engine::GameObject::Create("End")->transform();
    start->SetPosition(a);
    end->SetPosition(b);
    auto* link = go->AddComponent<engine::OffMeshLink>();
    link->SetStartTransform(start);
    link->SetEndTransform(end);
    link->SetLinkType(type);
  }
  void BuildNavMesh() {
    auto* surface = engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    surface->SetLayerMask(1 << 9);
    surface->BuildNavMesh();
  }
  // A character of type T at `at`: an agent, the demo body as "Render", then T.
  template <class T> T* Character(engine::Vec3 at, float speed = 3.0f, bool withBody = true) {
    // Built inactive and woken whole, as a scene's objects are.
    engine::GameObject* go = engine::GameObject::Create("Hero");
    go->SetActive(false);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::NavMeshAgent>()->SetSpeed(speed);
    if (withBody) {
      engine::GameObject* body =
          engine::Instantiate(engine::Resources::LoadTemplate("Demo/Characters/Body"), go->transform());
      body->SetName("Render");
    }
    T* character = go->AddComponent<T>();
    go->SetActive(true);
    return character;
  }
  template <class F> int StepUntil(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return i;
      Step();
    }
    return done() ? frames : -1;
  }
  static float Flat(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }
};

}  // namespace characters_test
