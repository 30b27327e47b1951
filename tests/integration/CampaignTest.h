#pragma once
// CampaignTest: the shipped game from its loading scene in this process, settings in a fresh data
// folder, played by the bot (or a script first), with the campaign record watching every frame.
// Whole-program runs (restarts, determinism, long campaigns) start the pixelway binary instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "app/CampaignRecord.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/GameManager.h"
#include "game/resources/SceneManager.h"
#include "game/registry/GameClasses.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"

namespace campaign_test {

using ORLEQ::Manager::GameManager;

class CampaignTest : public engine::test::LogCaptureTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    LogCaptureTest::SetUp();
  }
  void TearDown() override {
    runtime_.reset();
    LogCaptureTest::TearDown();
  }

  // Starts the game in the loading scene over a fresh data folder.
  // `testLevel` plays that level template as the editor's test level would (the setting belongs
  // to the runtime, so it is given once the runtime is made).
  void Boot(std::optional<int> testLevel = std::nullopt) {
    engine::RuntimeOptions options;
    options.contentDir = PIXELWAY_CONTENT_DIR;
    options.dataDir = dir_.path() / "data";
    runtime_ = std::make_unique<engine::Runtime>(options);
    ORLEQ::Manager::SceneManager::SetEditorTestLevel(testLevel);
    ASSERT_TRUE(engine::Scenes::LoadBuildList());
    ASSERT_TRUE(engine::Scenes::LoadSceneNow(0));
  }
  void Bot() { runtime_->SetInputSource(std::make_unique<AutoPlayer>()); }

  // Runs frames until the game is in `state` (at most `cap` frames); true when it got there.
  bool RunUntil(GameState state, int cap = 60 * 120) {
    for (int i = 0; i < cap; ++i) {
      if (GameManager::State() == state) return true;
      Step();
    }
    return GameManager::State() == state;
  }
  // Runs frames until `attempts` level attempts are decided (at most `cap` frames).
  void PlayAttempts(int attempts, int cap = 60 * 180) {
    for (int i = 0; i < cap && record_.Finished() < attempts; ++i) Step();
    ASSERT_GE(record_.Finished(), attempts) << log_->Text();
  }
  void Step() {
    runtime_->Step();
    record_.Observe(runtime_->frameCount());
  }

  engine::test::TempDir dir_;
  std::unique_ptr<engine::Runtime> runtime_;
  CampaignRecord record_;
};

// The pixelway binary with `args`; its exit code.
inline int RunBinary(const std::string& args) {
  const std::string command = std::string(PIXELWAY_BINARY) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The summary's text without its two wall-clock lines, the only ones that differ between equal runs.
inline std::string WithoutWallClock(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line, kept;
  while (std::getline(in, line))
    if (line.find("wallSeconds") == std::string::npos && line.find("gameSecondsPerWallSecond") == std::string::npos)
      kept += line + "\n";
  return kept;
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

}  // namespace campaign_test
