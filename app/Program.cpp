#include "app/Program.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "app/CampaignRecord.h"
#include "app/LevelProfile.h"
#include "app/ProgressLine.h"
#include "app/ResourcePath.h"
#include "app/StopSignals.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Window.h"
#include "engine/gl/WindowInput.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "game/registry/GameClasses.h"
#include "game/resources/SceneManager.h"

namespace {

constexpr int kDefaultHeadlessFrames = 3600;
constexpr int kTargetFrameRate = 60;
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

// `signal`: the one that stopped the run, or 0.
bool WriteSummary(const std::string& file, const ProgramOptions& options, const CountingSink& counts,
                  const CampaignRecord* record, const WallClock& wall, int signal, const LevelProfile* profile) {
  nlohmann::json summary = {
      {"frames", engine::Time::frameCount()},
      {"seed", options.seed},
      {"gameTime", engine::Time::time()},
      {"scene", engine::Scenes::activeSceneName()},
      {"log", {{"info", counts.counts[0]}, {"warning", counts.counts[1]}, {"error", counts.counts[2]}}},
  };
  if (record) summary["campaign"] = record->Summary();
  if (options.autoplay) {
    summary["wallSeconds"] = wall.seconds;
    summary["gameSecondsPerWallSecond"] = wall.gameSecondsPerSecond;
  }
  if (signal != 0) {
    summary["outcome"] = "interrupted";
    summary["signal"] = signal;
  }
  if (profile) summary["profile"] = profile->Summary();
  std::ofstream out(file);
  out << summary.dump(2) << '\n';
  return static_cast<bool>(out);
}

// The game's window, or nullptr (with one line saying why) when the run is to be headless.
std::unique_ptr<engine::Window> OpenWindow(const ProgramOptions& options) {
  if (options.headless) return nullptr;
  std::string why = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
  std::unique_ptr<engine::Window> window;
  if (engine::Window::DisplayAvailable()) {
    engine::WindowOptions wo;
    wo.width = options.windowWidth;
    wo.height = options.windowHeight;
    window = engine::Window::Open(wo, why);
  }
  if (!window) engine::Log::Warning("pixelway: " + why + "; running headless");
  return window;
}

// The program's own information lines reach the terminal whatever --verbose says.
void Say(const ProgramOptions& options, ProgressLine& progress, const std::string& text) {
  engine::Log::Info(text);
  if (options.verbose) return;  // the terminal's sink printed it
  progress.Done();
  std::cout << text << std::endl;
}

std::string CaptureFile(const ProgramOptions& options, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", frame);
  return (std::filesystem::path(options.screenshotDir) / name).string();
}

// Who plays: the bot, a timeline, or (null) the window's own pointer alone. A bad choice or a bad
// timeline is a bad argument: exit code 2, and nothing runs.
int ChooseInput(const ProgramOptions& options, std::unique_ptr<engine::InputSource>& script) {
  if (options.autoplay && !options.inputFile.empty()) {
    engine::Log::Error("pixelway: --autoplay and --input both say who plays; give one");
    return 2;
  }
  if (options.autoplay) {
    script = std::make_unique<AutoPlayer>();
  } else if (!options.inputFile.empty()) {
    auto timeline = engine::ScriptedInput::LoadFile(options.inputFile);
    if (!timeline) return 2;
    script = std::make_unique<engine::ScriptedInput>(std::move(*timeline));
  }
  return 0;
}

// Hands the input to the runtime, through the window when there is one, and attaches the window's
// renderer (returned; null headless).
engine::GlRenderer* ConnectWindow(const ProgramOptions& options, engine::Runtime& runtime, engine::Window* window,
                                  std::unique_ptr<engine::InputSource> script, ProgressLine& progress) {
  if (!window) {
    if (script) runtime.SetInputSource(std::move(script));
    return nullptr;
  }
  runtime.SetInputSource(std::make_unique<engine::WindowInput>(*window, std::move(script)));
  engine::GlRenderer* renderer = &runtime.Module<engine::GlRenderer>();
  renderer->Attach(*window);
  Say(options, progress,
      "pixelway: window " + std::to_string(window->width()) + "x" + std::to_string(window->height()) + ", " +
          window->glVersion());
  return renderer;
}

// Makes the pictures' folder; exit code 2 when it cannot be made.
int PrepareScreenshots(const ProgramOptions& options, const engine::GlRenderer* renderer) {
  if (options.screenshotFrames.empty()) return 0;
  std::error_code error;
  std::filesystem::create_directories(options.screenshotDir, error);
  if (error) {
    engine::Log::Error("pixelway: cannot create the screenshot folder " + options.screenshotDir + ": " +
                       error.message());
    return 2;
  }
  if (!renderer) engine::Log::Warning("pixelway: --screenshot-at needs the window; a headless run draws nothing");
  return 0;
}

// Reads the build list and loads the first scene (the loading scene, or --scene): exit code 1 for
// broken content, 2 for a scene the list does not have.
int LoadFirstScene(const ProgramOptions& options) {
  if (!engine::Scenes::LoadBuildList()) return 1;
  int sceneIndex = kLoadingSceneIndex;
  if (!options.scene.empty()) {
    sceneIndex = engine::Scenes::BuildIndexOf(options.scene);
    if (sceneIndex < 0) {
      engine::Log::Error("pixelway: no scene \"" + options.scene + "\" in the build list");
      return 2;
    }
  }
  return engine::Scenes::LoadSceneNow(sceneIndex) ? 0 : 1;
}

// What the frame loop reads and records.
struct Play {
  const ProgramOptions& options;
  engine::Runtime& runtime;
  engine::GlRenderer* renderer;
  bool window;
  ProgressLine& progress;
  CampaignRecord& record;  // observed when someone plays
  LevelProfile* profile;   // null without --profile
  WallClock wall;
};

// Steps frames until the run's frame count, the bot's last settled level, a closed window or a
// stop signal; exit code 1 when a bot campaign stopped at its frame limit.
int PlayFrames(Play& play) {
  const ProgramOptions& options = play.options;
  const bool played = options.autoplay || !options.inputFile.empty();
  // The real clock is capped at the game's rate until the game sets its own.
  if (play.window) engine::Application::SetTargetFrameRate(kTargetFrameRate);
  const int frames = options.frames > 0                       ? options.frames
                     : options.autoplay && options.levels > 0 ? options.levels * kFramesPerLevelCap
                     : play.window                            ? INT_MAX
                                                              : kDefaultHeadlessFrames;
  auto shot = options.screenshotFrames.begin();
  const auto started = std::chrono::steady_clock::now();
  const auto wallSeconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  for (int i = 0; i < frames && !engine::Application::quitRequested() && !StopSignals::Caught(); ++i) {
    const int next = play.runtime.frameCount() + 1;
    while (shot != options.screenshotFrames.end() && *shot < next) ++shot;
    if (play.renderer && shot != options.screenshotFrames.end() && *shot == next)
      play.renderer->RequestCapture(CaptureFile(options, next));
    if (play.profile) play.profile->BeginFrame();
    play.runtime.Step();
    if (play.profile) play.profile->EndFrame();
    if (played) play.record.Observe(play.runtime.frameCount());
    if (!options.autoplay) continue;
    // The bot's campaign ends once `options.levels` attempts are settled (the last one's reward paid
    // and the next level placed), shown on one terminal line.
    if (options.levels > 0 && play.record.Settled() >= options.levels) break;
    if (i % 60 == 59) {
      const double seconds = wallSeconds();
      play.progress.Show(fmt::format("level {} | won {} lost {} | {:.0f}x", play.record.CurrentLevel() + 1,
                                     play.record.Won(), play.record.Lost(),
                                     seconds > 0.0 ? engine::Time::time() / seconds : 0.0));
    }
  }
  if (played) play.record.Finish(play.runtime.frameCount());
  if (!options.autoplay) return 0;
  play.progress.Done();
  play.wall.seconds = wallSeconds();
  play.wall.gameSecondsPerSecond = play.wall.seconds > 0.0 ? engine::Time::time() / play.wall.seconds : 0.0;
  // Without a frame count of its own the campaign's limit only stops a level that never ends.
  if (options.levels > 0 && options.frames == 0 && play.record.Settled() < options.levels &&
      !engine::Application::quitRequested() && !StopSignals::Caught()) {
    engine::Log::Error(
        fmt::format("pixelway: the campaign stopped at its frame limit: level {} never ended "
                    "({} of {} levels played)",
                    play.record.CurrentLevel() + 1, play.record.Settled(), options.levels));
    return 1;
  }
  return 0;
}

}  // namespace

// The stages: the terminal's log, the window, the log file, the runtime and its sound, who plays,
// the first scene, the frames, then a stop signal's save and the summary.
int RunProgram(const ProgramOptions& options) {
  engine::RuntimeOptions ro;
  ro.contentDir = options.contentDir.empty() ? PIXELWAY_CONTENT_DIR : options.contentDir;
  ro.dataDir = options.dataDir;
  ro.seed = options.seed;
  ro.frameDelta = options.frameDelta;

  auto counts = std::make_shared<CountingSink>();
  // The per-event records (haptic pulses, state switches) are for the log file; the terminal shows
  // them only when asked to.
  const engine::LogLevel terminalLeast = options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning;
  // Before the terminal's sink: a line it prints first clears the campaign's progress line.
  auto progress = std::make_shared<ProgressLine>(terminalLeast);
  if (options.autoplay) engine::Log::AddSink(progress);
  engine::Log::AddSink(std::make_shared<engine::TerminalSink>(terminalLeast));
  engine::Log::AddSink(counts);
  if (const std::string fault = ContentFolderFault(ro.contentDir); !fault.empty()) {
    engine::Log::Error("pixelway: " + fault);
    engine::Log::ClearSinks();
    return 1;
  }
  const StopSignals signals;

  RegisterGameClasses();
  int exitCode = 0;
  {
    // The window outlives the runtime: the renderer's GL objects go with the runtime's modules.
    std::unique_ptr<engine::Window> window = OpenWindow(options);
    if (window) {
      ro.realTime = !options.fixedClock;
      ro.screenWidth = std::max(1, window->width());
      ro.screenHeight = std::max(1, window->height());
    }
    // Attached first, so what the settings say as they open reaches the file too.
    const std::filesystem::path logFile = engine::Runtime::DataDirFor(ro) / "pixelway.log";
    auto file = std::make_shared<engine::FileSink>(logFile);
    if (file->IsOpen()) engine::Log::AddSink(file);
    else engine::Log::Warning("pixelway: cannot write the log file " + logFile.string() + "; this run keeps no log");
    engine::Runtime runtime(ro);
    ORLEQ::Manager::SceneManager::SetEditorTestLevel(options.testLevel);
    // Sound only in a window that has an output; headless runs make no mixer and stay as they were.
    std::string noSound;
    auto sound = window ? engine::AudioDevice::Open(runtime, noSound) : nullptr;
    if (window && !sound) engine::Log::Warning("pixelway: " + noSound + "; playing without sound");

    std::unique_ptr<engine::InputSource> script;
    exitCode = ChooseInput(options, script);
    engine::GlRenderer* renderer = ConnectWindow(options, runtime, window.get(), std::move(script), *progress);
    if (const int code = PrepareScreenshots(options, renderer)) exitCode = code;
    if (exitCode == 0) exitCode = LoadFirstScene(options);
    // A run someone plays (the bot or a script) is recorded level by level.
    CampaignRecord record;
    std::optional<LevelProfile> profile;
    if (options.profile) profile.emplace();
    Play play{options, runtime, renderer, window != nullptr, *progress, record, profile ? &*profile : nullptr, {}};
    if (exitCode == 0) exitCode = PlayFrames(play);
    const int signal = StopSignals::Caught();
    if (signal != 0) {
      engine::Log::Warning(fmt::format("pixelway: stopped by signal {} after frame {}", signal, runtime.frameCount()));
      runtime.settings().Save();
      exitCode = 128 + signal;
    }
    const bool played = options.autoplay || !options.inputFile.empty();
    if (!options.summaryFile.empty() && !WriteSummary(options.summaryFile, options, *counts, played ? &record : nullptr,
                                                      play.wall, signal, play.profile)) {
      engine::Log::Error("pixelway: cannot write the summary to " + options.summaryFile);
      exitCode = 1;
    }
  }
  engine::Log::ClearSinks();
  return exitCode;
}
