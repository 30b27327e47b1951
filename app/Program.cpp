#include "app/Program.h"

#include <chrono>
#include <fstream>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "app/CampaignRecord.h"
#include "app/ProgressLine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "game/registry/GameClasses.h"

namespace {

constexpr int kDefaultHeadlessFrames = 3600;
// A bot campaign of N levels stops at N × this many frames at the latest (three minutes a level).
constexpr int kFramesPerLevelCap = 60 * 180;
// The game starts in the loading scene, the first of the build list, which brings up the game scene.
constexpr int kLoadingSceneIndex = 0;

// Counts the lines of each level, for the run summary.
class CountingSink : public engine::LogSink {
public:
  void Write(engine::LogLevel level, std::string_view) override { ++counts[static_cast<int>(level)]; }
  int counts[3] = {0, 0, 0};
};

// The wall-clock figures of a run; the only fields of the summary that differ between equal runs.
struct WallClock {
  double seconds = 0.0;
  double gameSecondsPerSecond = 0.0;
};

bool WriteSummary(const std::string& file, const ProgramOptions& options, const CountingSink& counts,
                  const CampaignRecord* record, const WallClock& wall) {
  nlohmann::json summary = {
      {"frames", engine::Time::frameCount()},
      {"seed", options.seed},
      {"gameTime", engine::Time::time()},
      {"scene", engine::Scenes::activeSceneName()},
      {"log", {{"info", counts.counts[0]}, {"warning", counts.counts[1]}, {"error", counts.counts[2]}}},
  };
  if (record) {
    summary["campaign"] = record->Summary();
    summary["wallSeconds"] = wall.seconds;
    summary["gameSecondsPerWallSecond"] = wall.gameSecondsPerSecond;
  }
  std::ofstream out(file);
  out << summary.dump(2) << '\n';
  return static_cast<bool>(out);
}

// Plays frames with the bot until `options.levels` attempts are decided (or the frames run out),
// showing the campaign on one terminal line.
void RunCampaign(engine::Runtime& runtime, const ProgramOptions& options, CampaignRecord& record,
                 ProgressLine& progress) {
  const int cap = options.frames > 0    ? options.frames
                  : options.levels > 0 ? options.levels * kFramesPerLevelCap
                                       : kDefaultHeadlessFrames;
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < cap; ++i) {
    runtime.Step();
    record.Observe(runtime.frameCount());
    if (options.levels > 0 && record.Finished() >= options.levels) break;
    if (i % 60 == 59) {
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      progress.Show(fmt::format("level {} | won {} lost {} | {:.0f}x", record.CurrentLevel() + 1, record.Won(),
                                record.Lost(), wall > 0.0 ? engine::Time::time() / wall : 0.0));
    }
  }
  record.Finish(runtime.frameCount());
  progress.Done();
}

}  // namespace

int RunProgram(const ProgramOptions& options) {
  engine::RuntimeOptions ro;
  ro.contentDir = options.contentDir.empty() ? PIXELWAY_CONTENT_DIR : options.contentDir;
  ro.dataDir = options.dataDir;
  ro.seed = options.seed;
  ro.frameDelta = options.frameDelta;

  auto counts = std::make_shared<CountingSink>();
  // Before the terminal's sink: a log line first clears the campaign's progress line.
  auto progress = std::make_shared<ProgressLine>();
  if (options.autoplay) engine::Log::AddSink(progress);
  engine::Log::AddSink(std::make_shared<engine::TerminalSink>());
  engine::Log::AddSink(counts);

  RegisterGameClasses();
  int exitCode = 0;
  {
    // Attached first, so what the settings say as they open reaches the file too.
    auto file = std::make_shared<engine::FileSink>(engine::Runtime::DataDirFor(ro) / "pixelway.log");
    if (file->IsOpen()) engine::Log::AddSink(file);
    engine::Runtime runtime(ro);

    if (options.autoplay && !options.inputFile.empty()) {
      engine::Log::Error("pixelway: --autoplay and --input both say who plays; give one");
      exitCode = 2;
    } else if (options.autoplay) {
      runtime.SetInputSource(std::make_unique<AutoPlayer>());
    } else if (!options.inputFile.empty()) {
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
    CampaignRecord record;
    WallClock wall;
    if (exitCode == 0 && options.autoplay) {
      const auto started = std::chrono::steady_clock::now();
      RunCampaign(runtime, options, record, *progress);
      wall.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      wall.gameSecondsPerSecond = wall.seconds > 0.0 ? engine::Time::time() / wall.seconds : 0.0;
    } else if (exitCode == 0) {
      runtime.Run(options.frames > 0 ? options.frames : kDefaultHeadlessFrames);
    }
    if (!options.summaryFile.empty() &&
        !WriteSummary(options.summaryFile, options, *counts, options.autoplay ? &record : nullptr, wall)) {
      engine::Log::Error("pixelway: cannot write the summary to " + options.summaryFile);
      exitCode = 1;
    }
  }
  engine::Log::ClearSinks();
  return exitCode;
}
