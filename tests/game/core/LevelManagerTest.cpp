/*
 * Covers the level counter kept by LevelManager and its copy in the settings under the key
 * "Level". A table of cases starts from a stored or missing value, makes one call and compares the
 * level, the notifications and the stored value. Two further tests cover a listener that sets the
 * level again and the path from the counter to the settings file on disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/settings/Settings.h"
#include "game/core/LevelManager.h"
#include "tests/game/core/FrameLoopTest.h"

namespace core_test {
namespace {

using ORLEQ::Manager::LevelManager;

struct LevelCase {
  const char* name;
  std::optional<int> stored;  // "Level" before first use
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*change)(LevelManager&);
  int level;
  std::vector<int> notified;  // after the call made at registration
  // An empty value means that the key must not exist afterwards, which differs from a stored 0.
  std::optional<int> storedAfter;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

// One case per process: the counter is read once, on first use.
class LevelCounter : public FrameLoopTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCounter, NotifiesThenStoresUnderLevel) {
  const LevelCase& c = GetParam();
  engine::Settings& settings = runtime_->settings();
  // The value has to be in place before Instance() is first called, because that is when the
  // counter reads it.
  if (c.stored) settings.SetInt("Level", *c.stored);

  LevelManager& levels = LevelManager::Instance();
  std::vector<int> notified;
  levels.RegistOnLevelChangeAction([&](int level) { notified.push_back(level); });
  ASSERT_EQ(notified, std::vector<int>{c.stored.value_or(0)}) << "called at once with the current level";
  notified.clear();

  c.change(levels);
  EXPECT_EQ(levels.Level(), c.level);
  EXPECT_EQ(notified, c.notified);
  // LastLevel at 0 writes nothing, so a fresh install still has no key after it.
  if (c.storedAfter) EXPECT_EQ(settings.GetInt("Level", -1), *c.storedAfter);
  else EXPECT_FALSE(settings.HasKey("Level"));
}

INSTANTIATE_TEST_SUITE_P(
    LevelManager, LevelCounter,
    ::testing::Values(
        LevelCase{"NextFromFour", 4, [](LevelManager& m) { m.NextLevel(); }, 5, {5}, 5},
        LevelCase{"NextOnFreshInstall", std::nullopt, [](LevelManager& m) { m.NextLevel(); }, 1, {1}, 1},
        LevelCase{"LastAtZeroDoesNothing", std::nullopt, [](LevelManager& m) { m.LastLevel(); }, 0, {}, std::nullopt},
        LevelCase{"LastFromTwo", 2, [](LevelManager& m) { m.LastLevel(); }, 1, {1}, 1},
        LevelCase{"SameValueNotifiesAndStoresAgain", 3, [](LevelManager& m) { m.SetLevel(3); }, 3, {3}, 3}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

using LevelManagerTest = FrameLoopTest;

TEST_F(LevelManagerTest, AListenerThatSetsTheLevelAgainKeepsItsValue) {
  LevelManager& levels = LevelManager::Instance();
  levels.RegistOnLevelChangeAction([&](int level) {
    if (level == 5) levels.SetLevel(7);
  });
  // The listener gets 5 and sets 7 from inside this call. When the outer call resumes it must not
  // put 5 back, neither in the counter nor in the settings.
  levels.SetLevel(5);
  EXPECT_EQ(levels.Level(), 7);
  EXPECT_EQ(runtime_->settings().GetInt("Level"), 7);
}

class LevelManagerFileTest : public FrameLoopTest {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options;
    // A data directory makes the runtime keep its settings in a file, which this test needs in
    // order to read them back.
    options.dataDir = dir_;
    return options;
  }
  void TearDown() override {
    FrameLoopTest::TearDown();
    // The directory goes last, as the base teardown may still use files in it.
    std::filesystem::remove_all(dir_);
  }
  // The process id keeps test processes running side by side out of each other's directory.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("pixelway-level-" + std::to_string(::getpid()));
};

TEST_F(LevelManagerFileTest, TheCounterReachesTheSettingsFile) {
  LevelManager::Instance().NextLevel();
  Step();
  // The runtime is ended before the file is opened again, so the value read below comes from disk
  // and not from live settings.
  runtime_.reset();

  engine::Settings stored;
  ASSERT_TRUE(stored.Open(dir_ / "settings.db"));
  EXPECT_EQ(stored.GetInt("Level"), 1);
}

}  // namespace
}  // namespace core_test
