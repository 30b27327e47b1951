/*
 * Checks that settings written by one Runtime are read back by the next one over the same data
 * folder. Each test changes values in an inner scope, whose end destroys the first runtime, and
 * then starts a second and reads. The log sink is added before any runtime starts, so messages
 * from startup are captured too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

// Runtimes one after another over the same data folder, as a player quits and comes back.
class RuntimeSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    Log::AddSink(log_);
  }
  void TearDown() override { Log::RemoveSink(log_); }

  // The caller must let the previous runtime end first, since each call opens the same folder.
  std::unique_ptr<Runtime> Start() {
    RuntimeOptions options;
    options.contentDir = PIXELWAY_TEST_DATA_DIR "/core";
    options.dataDir = dir_.path() / "data";
    return std::make_unique<Runtime>(options);
  }

  TempDir dir_;
  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
};

TEST_F(RuntimeSettingsTest, ValuesSurviveARestart) {
  {
    auto runtime = Start();
    EXPECT_EQ(Application::persistentDataPath(), (dir_.path() / "data").string());
    runtime->settings().SetInt("coins", 120);
    runtime->settings().SetFloat("volume", 0.25f);
    runtime->settings().SetString("name", "<color=#00FF00>pilot</color>");
    runtime->settings().SetInt("doomed", 1);
    runtime->Step();
    // The frame stepped since the key was set means the deletion has to undo a value that may
    // already be stored.
    runtime->settings().DeleteKey("doomed");
    runtime->settings().SetInt("coins", 150);  // changed in the last frame, written on exit
  }
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "data" / "settings.db"));
  auto runtime = Start();
  Settings& s = runtime->settings();
  EXPECT_EQ(s.GetInt("coins"), 150);
  EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f);
  EXPECT_EQ(s.GetString("name"), "<color=#00FF00>pilot</color>");
  EXPECT_FALSE(s.HasKey("doomed"));
  EXPECT_EQ(Settings::Current(), &s);
  // No entry of any level is accepted, so a warning fails the test as well.
  EXPECT_TRUE(log_->Entries().empty()) << log_->Text();
}

TEST_F(RuntimeSettingsTest, DeleteAllSurvivesARestart) {
  {
    auto runtime = Start();
    runtime->settings().SetInt("coins", 120);
    runtime->Step();
    runtime->settings().DeleteAll();
    runtime->Step();
  }
  auto runtime = Start();
  EXPECT_FALSE(runtime->settings().HasKey("coins"));
}

}  // namespace
}  // namespace engine::test
