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
#include "tests/support/RuntimeTest.h"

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

class ResourcesTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterCoreRuntimeClasses();
    auto& registry = engine::ClassRegistry::Instance();
    registry.Register<PooledBullet>("PooledBullet", "Tests.PooledBullet");
    registry.Register<PooledCoin>("PooledCoin", "Tests.PooledCoin");
    RuntimeTest::SetUp();
    ASSERT_TRUE(engine::Scenes::LoadBuildList());
    ASSERT_TRUE(engine::Scenes::LoadSceneNow(0));
    UpdateManager::Instance();
  }

  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = RuntimeTest::Options();
    options.contentDir = kContentDir;
    return options;
  }
};

}  // namespace resources_test
