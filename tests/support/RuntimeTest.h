#pragma once
// RuntimeTest: the fixture most tests stand on — a fresh runtime (settings in memory unless
// Options() says otherwise, service records in a scratch data folder of its own) and the log
// captured for the test to read.

#include <memory>

#include "engine/core/Runtime.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"

namespace engine::test {

class RuntimeTest : public LogCaptureTest {
protected:
  void SetUp() override {
    LogCaptureTest::SetUp();
    runtime_ = std::make_unique<Runtime>(Options());
  }
  void TearDown() override {
    runtime_.reset();
    LogCaptureTest::TearDown();
  }

  // The runtime's options; the default keeps settings in memory and loads the shipped content.
  virtual RuntimeOptions Options() const {
    RuntimeOptions options;
    options.contentDir = PIXELWAY_CONTENT_DIR;
    options.dataDir = dataDir_.path();
    options.storeSettings = false;
    return options;
  }

  TempDir dataDir_;  // made before the runtime, removed after it

  void Step(int frames = 1) { runtime_->Run(frames); }

  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::test
