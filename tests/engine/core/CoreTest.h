#pragma once
// CoreTest: a fresh runtime over the test content (tests/data/core), settings kept in memory, and
// a captured log.

#include <string>

#include "tests/support/RuntimeTest.h"

namespace engine::test {

inline const std::string kCoreContentDir = PIXELWAY_TEST_DATA_DIR "/core";

class CoreTest : public RuntimeTest {
protected:
  RuntimeOptions Options() const override {
    RuntimeOptions options = RuntimeTest::Options();
    options.contentDir = kCoreContentDir;
    return options;
  }
};

}  // namespace engine::test
