#pragma once
// FrameLoopTest: a fresh runtime (settings in memory, log captured) whose frames drive the update
// dispatcher; and Ticker, an IUpdate that journals its ticks and can act inside one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/CoreClasses.h"
#include "game/core/IUpdate.h"
#include "tests/support/RuntimeTest.h"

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

class FrameLoopTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterCoreRuntimeClasses();
    RuntimeTest::SetUp();
  }

  // The journal since the last call.
  Journal Take() { return std::exchange(journal_, {}); }

  Journal journal_;
};

}  // namespace core_test
