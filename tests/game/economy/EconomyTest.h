#pragma once
// EconomyTest: a fresh runtime with settings in memory and the log captured, the economy's and the
// UI framework's classes registered, and a UI root "[UI]" for the window registry.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiClasses.h"
#include "game/economy/EconomyClasses.h"
#include "game/ui/framework/UiFrameworkClasses.h"
#include "tests/support/RuntimeTest.h"

namespace economy_test {

class EconomyTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    engine::RegisterUiClasses();
    RegisterUiFrameworkClasses();
    RegisterClasses();
    RuntimeTest::SetUp();
    engine::GameObject::Create("[UI]", true)->AddComponent<engine::Canvas>();
  }
  virtual void RegisterClasses() { RegisterEconomyClasses(); }
};

}  // namespace economy_test
