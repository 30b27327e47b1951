#pragma once
// MeshEffectsTest: a fresh runtime over the shipped content with the game's classes and the update
// dispatcher (which drives the task engine), and the log captured.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UpdateManager.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace effects_test {

class MeshEffectsTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    UpdateManager::Instance();
  }
};

}  // namespace effects_test
