#pragma once
// RuntimeTest: the fixture most tests stand on — a fresh runtime (settings in memory unless
// Options() says otherwise) and the log captured for the test to read.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine::test {

class RuntimeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::AddSink(log_);
    runtime_ = std::make_unique<Runtime>(Options());
  }
  void TearDown() override {
    runtime_.reset();
    Log::RemoveSink(log_);
  }

  // The runtime's options; the default keeps settings in memory and loads the shipped content.
  virtual RuntimeOptions Options() const {
    RuntimeOptions options;
    options.contentDir = PIXELWAY_CONTENT_DIR;
    options.storeSettings = false;
    return options;
  }

  void Step(int frames = 1) { runtime_->Run(frames); }

  int ErrorCount() const {
    int count = 0;
    for (const auto& entry : log_->Entries()) count += entry.level == LogLevel::Error;
    return count;
  }
  bool Logged(std::string_view text) const { return log_->Text().find(text) != std::string::npos; }

  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::test
