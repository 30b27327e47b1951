#pragma once
// ResourcesTest: a fresh runtime over the test content (tests/data/resources) whose frames drive the
// task engine through the update dispatcher, with a captured log; and the pooled test component.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "game/core/CoreClasses.h"
#include "game/core/UpdateManager.h"
#include "game/resources/IPool.h"

namespace resources_test {

inline const std::string kContentDir = PIXELWAY_TEST_DATA_DIR "/resources";

// A pooled component that counts what its pool told it.
class PooledBullet : public engine::MonoBehaviour, public IPool {
public:
  float speed = 0.0f;
  int wakes = 0;
  int recycles = 0;

  void Wake() override { ++wakes; }
  void Recycle() override { ++recycles; }
  void Describe(engine::FieldVisitor& v) override { engine::Field(v, "speed", speed); }
};

// A second pooled type, to share a key with PooledBullet.
class PooledCoin : public engine::MonoBehaviour, public IPool {
public:
  void Wake() override {}
  void Recycle() override {}
};

class ResourcesTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreRuntimeClasses();
    auto& registry = engine::ClassRegistry::Instance();
    registry.Register<PooledBullet>("PooledBullet", "Tests.PooledBullet");
    registry.Register<PooledCoin>("PooledCoin", "Tests.PooledCoin");
    engine::Log::AddSink(log_);
    engine::RuntimeOptions options;
    options.contentDir = kContentDir;
    options.storeSettings = false;
    runtime_ = std::make_unique<engine::Runtime>(options);
    ASSERT_TRUE(engine::Scenes::LoadBuildList());
    ASSERT_TRUE(engine::Scenes::LoadSceneNow(0));
    UpdateManager::Instance();
  }

  void TearDown() override {
    runtime_.reset();
    engine::Log::RemoveSink(log_);
  }

  // One frame: one pass of the task engine.
  void Step() { runtime_->Step(); }

  std::shared_ptr<engine::CaptureSink> log_ = std::make_shared<engine::CaptureSink>();
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace resources_test
