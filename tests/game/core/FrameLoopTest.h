#pragma once
// FrameLoopTest: a fresh runtime (settings in memory, log captured) whose frames drive the update
// dispatcher; and Ticker, an IUpdate that journals its ticks and can act inside one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "game/core/CoreClasses.h"
#include "game/core/IUpdate.h"

namespace core_test {

using Journal = std::vector<std::string>;

class Ticker : public IUpdate {
public:
  Ticker(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  // Runs `action` inside every later tick, after journaling it.
  void OnTick(std::function<void()> action) { action_ = std::move(action); }
  void GameUpdate() override {
    journal_.push_back(label_);
    if (action_) action_();
  }

private:
  Journal& journal_;
  std::string label_;
  std::function<void()> action_;
};

class FrameLoopTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreRuntimeClasses();
    engine::Log::AddSink(log_);
    runtime_ = std::make_unique<engine::Runtime>(Options());
  }
  void TearDown() override {
    runtime_.reset();
    engine::Log::RemoveSink(log_);
  }

  virtual engine::RuntimeOptions Options() const {
    engine::RuntimeOptions options;
    options.storeSettings = false;
    return options;
  }

  void Step(int frames = 1) { runtime_->Run(frames); }
  // The journal since the last call.
  Journal Take() { return std::exchange(journal_, {}); }

  int ErrorCount() const {
    int count = 0;
    for (const auto& entry : log_->Entries()) count += entry.level == engine::LogLevel::Error;
    return count;
  }

  // Outlives the runtime, so that behaviours may journal while the world goes.
  Journal journal_;
  std::shared_ptr<engine::CaptureSink> log_ = std::make_shared<engine::CaptureSink>();
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace core_test
