#include "app/Program.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "game/registry/GameClasses.h"
#include "game/resources/SceneManager.h"

namespace {

constexpr int kDefaultHeadlessFrames = 3600;
// The game starts in the loading scene, the first of the build list, which brings up the game scene.
constexpr int kLoadingSceneIndex = 0;

// Counts the lines of each level, for the run summary.
class CountingSink : public engine::LogSink {
public:
  void Write(engine::LogLevel level, std::string_view) override { ++counts[static_cast<int>(level)]; }
  int counts[3] = {0, 0, 0};
};

bool WriteSummary(const std::string& file, const ProgramOptions& options, const CountingSink& counts) {
  nlohmann::json summary = {
      {"frames", engine::Time::frameCount()},
      {"seed", options.seed},
      {"gameTime", engine::Time::time()},
      {"scene", engine::Scenes::activeSceneName()},
      {"log", {{"info", counts.counts[0]}, {"warning", counts.counts[1]}, {"error", counts.counts[2]}}},
  };
  std::ofstream out(file);
  out << summary.dump(2) << '\n';
  return static_cast<bool>(out);
}

}  // namespace

int RunProgram(const ProgramOptions& options) {
  engine::RuntimeOptions ro;
  ro.contentDir = options.contentDir.empty() ? PIXELWAY_CONTENT_DIR : options.contentDir;
  ro.dataDir = options.dataDir;
  ro.seed = options.seed;
  ro.frameDelta = options.frameDelta;

  auto counts = std::make_shared<CountingSink>();
  engine::Log::AddSink(std::make_shared<engine::TerminalSink>());
  engine::Log::AddSink(counts);

  RegisterGameClasses();
  ORLEQ::Manager::SceneManager::SetEditorTestLevel(options.testLevel);
  int exitCode = 0;
  {
    // Attached first, so what the settings say as they open reaches the file too.
    auto file = std::make_shared<engine::FileSink>(engine::Runtime::DataDirFor(ro) / "pixelway.log");
    if (file->IsOpen()) engine::Log::AddSink(file);
    engine::Runtime runtime(ro);

    if (!options.inputFile.empty()) {
      auto timeline = engine::ScriptedInput::LoadFile(options.inputFile);
      if (timeline) runtime.SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(*timeline)));
      else exitCode = 2;  // a bad input file is a bad argument: nothing runs
    }
    if (exitCode == 0 && !engine::Scenes::LoadBuildList()) exitCode = 1;
    int sceneIndex = kLoadingSceneIndex;
    if (exitCode == 0 && !options.scene.empty()) {
      sceneIndex = engine::Scenes::BuildIndexOf(options.scene);
      if (sceneIndex < 0) {
        engine::Log::Error("pixelway: no scene \"" + options.scene + "\" in the build list");
        exitCode = 2;
      }
    }
    if (exitCode == 0 && !engine::Scenes::LoadSceneNow(sceneIndex)) exitCode = 1;
    if (exitCode == 0) runtime.Run(options.frames > 0 ? options.frames : kDefaultHeadlessFrames);
    if (!options.summaryFile.empty() && !WriteSummary(options.summaryFile, options, *counts)) {
      engine::Log::Error("pixelway: cannot write the summary to " + options.summaryFile);
      exitCode = 1;
    }
  }
  engine::Log::ClearSinks();
  return exitCode;
}
