#pragma once
// CharactersDemoScene: the shipped characters demo loaded headless, with a scripted input
// timeline and helpers to find its characters and turn world points into screen points.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace characters_test {

class CharactersDemoScene : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    ASSERT_TRUE(engine::Scenes::LoadBuildList());
    ASSERT_TRUE(engine::Scenes::LoadSceneNow(engine::Scenes::BuildIndexOf("Demo/Characters")));
  }

  // Plays `input` from now on; its frames count from the runtime's current frame.
  void Play(engine::ScriptedInput input) {
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
  }
  int Now() const { return runtime_->frameCount(); }

  static engine::Transform* Object(std::string_view name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->transform() : nullptr;
  }
  template <class T> static T* Find(std::string_view name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  static engine::Vec2 ScreenOf(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static float Flat(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }
};

}  // namespace characters_test
