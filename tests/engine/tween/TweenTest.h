#pragma once
// TweenTest: a fixture with a fresh runtime (settings in memory, 60 frames a second), one target
// object and a captured log. Frames are run with Runtime::Step, so tweens are stepped where the
// frame loop steps them.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

class TweenTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::AddSink(log_);
    RuntimeOptions options;
    options.storeSettings = false;
    runtime_ = std::make_unique<Runtime>(options);
    object_ = GameObject::Create("Target");
    transform_ = object_->transform();
  }

  void TearDown() override {
    runtime_.reset();
    Log::RemoveSink(log_);
  }

  // Runs whole frames of 1/60 s each.
  void Frames(int count) { runtime_->Run(count); }

  int ErrorCount() const {
    int count = 0;
    for (const auto& entry : log_->Entries()) count += entry.level == LogLevel::Error;
    return count;
  }

  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
  std::unique_ptr<Runtime> runtime_;
  GameObject* object_ = nullptr;
  Transform* transform_ = nullptr;
};

}  // namespace engine::test
