#pragma once
// TweenTest: a fresh runtime (settings in memory, 60 frames a second), one target object and a
// captured log. Frames are run with the runtime's frame loop, so tweens are stepped where the
// frame loop steps them.

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/RuntimeTest.h"

namespace engine::test {

class TweenTest : public RuntimeTest {
protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    object_ = GameObject::Create("Target");
    transform_ = object_->transform();
  }

  GameObject* object_ = nullptr;
  Transform* transform_ = nullptr;
};

}  // namespace engine::test
