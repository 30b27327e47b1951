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

namespace economy_test {

class EconomyTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::RegisterUiClasses();
    RegisterUiFrameworkClasses();
    RegisterClasses();
    engine::Log::AddSink(log_);
    engine::RuntimeOptions options;
    options.storeSettings = false;
    runtime_ = std::make_unique<engine::Runtime>(options);
    engine::GameObject::Create("[UI]", true)->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    runtime_.reset();
    engine::Log::RemoveSink(log_);
  }
  virtual void RegisterClasses() { RegisterEconomyClasses(); }

  std::shared_ptr<engine::CaptureSink> log_ = std::make_shared<engine::CaptureSink>();
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace economy_test
