#pragma once
// CoreTest: a fixture with a fresh runtime over the test content (tests/data/core), settings kept in
// memory, and a captured log.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine::test {

inline const std::string kCoreContentDir = PIXELWAY_TEST_DATA_DIR "/core";

class CoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::AddSink(log_);
    RuntimeOptions options;
    options.contentDir = kCoreContentDir;
    options.storeSettings = false;
    runtime_ = std::make_unique<Runtime>(options);
  }

  void TearDown() override {
    runtime_.reset();
    Log::RemoveSink(log_);
  }

  void Step(int frames = 1) { runtime_->Run(frames); }

  int ErrorCount() const {
    int count = 0;
    for (const auto& entry : log_->Entries()) count += entry.level == LogLevel::Error;
    return count;
  }

  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::test
