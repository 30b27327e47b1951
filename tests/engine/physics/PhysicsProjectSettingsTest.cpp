#include "engine/physics/PhysicsProjectSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

class PhysicsProjectSettingsTest : public PhysicsTest {
protected:
  // Applies a settings file with `text` (none when empty) from a fresh content folder.
  void Apply(const std::string& text) {
    if (!text.empty()) {
      std::filesystem::create_directories(content_.path() / "ProjectSettings");
      WriteAll(content_.path() / "ProjectSettings" / "Physics.json", text);
    }
    ApplyPhysicsProjectSettings(content_.path());
  }
  static void Clear(const std::vector<std::pair<int, int>>& pairs) {
    for (auto [a, b] : pairs) Physics::IgnoreLayerCollision(a, b, false);
  }

  TempDir content_;
};

TEST_F(PhysicsProjectSettingsTest, TheListedPairsIgnoreEachOtherBothWays) {
  Clear({{8, 8}, {7, 8}, {3, 4}});
  Apply(R"({"ignoreLayerCollisions": [[8, 8], [7, 8]]})");
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 7));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(PhysicsProjectSettingsTest, BadFilesAreOneLineNamingTheFileAndKeepThePairsBefore) {
  struct Case {
    const char* text;
    const char* line;  // part of the one error line
    bool firstPairApplied;
  };
  const Case cases[] = {
      {"", nullptr, false},  // no file: nothing to say
      {R"({"ignoreLayerCollisions": [[3, 4]})", "Physics.json:1:", false},
      {R"({"layers": []})", "has no \"ignoreLayerCollisions\" list", false},
      {R"({"ignoreLayerCollisions": [[3, 4], [5, 40]]})", "entry 1 is not two layers in 0..31: [5,40]", true},
      {R"({"ignoreLayerCollisions": [[3, 4], [5]]})", "entry 1 is not two layers in 0..31", true},
      {R"({"ignoreLayerCollisions": [[3, 4], ["5", 6]]})", "entry 1 is not two layers in 0..31", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Clear({{3, 4}});
    log_->Clear();
    Apply(c.text);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(3, 4), c.firstPairApplied);
    if (!c.line) {
      EXPECT_EQ(ErrorCount(), 0);
      continue;
    }
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(log_->Contains(c.line)) << log_->Text();
    EXPECT_TRUE(log_->Contains("Physics.json")) << log_->Text();
  }
}

TEST_F(PhysicsProjectSettingsTest, AShippedWorldKeepsFallingCubesApart) {
  // Shed cubes never meet each other, their target's trigger or the car (cubes lying at the
  // upgrade stop would push it back out of the stop's trigger); they still land on the ground.
  ASSERT_NE(PhysicsWorld::Current(), nullptr);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 8));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(6, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(6, 7));
}

}  // namespace
}  // namespace engine::test
