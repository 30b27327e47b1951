// One shipped level played by the bot, headless: game seconds per wall second over the whole
// attempt, the worst frame, heap allocations per frame in steady play, and the same at the peak of
// the level (the second of play with the most live bullets and cubes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/CampaignRecord.h"
#include "bench/core_engine/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/gameplay/Bullet.h"
#include "game/pixels/PixelPiece.h"
#include "game/registry/GameClasses.h"

namespace {

struct Frame {
  double seconds = 0.0;
  std::uint64_t allocations = 0;
  int live = 0;  // active bullets and cubes after the frame
};

int LiveBulletsAndCubes() {
  int live = 0;
  for (const auto& go : engine::World::Current()->objects())
    if (go && go->activeInHierarchy() && (go->GetComponent<Bullet>() || go->GetComponent<PixelPiece>())) ++live;
  return live;
}

void BM_ShippedLevelPlayedByTheBot(benchmark::State& state) {
  RegisterGameClasses();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "pixelway-game-bench";
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    engine::RuntimeOptions options;
    options.contentDir = PIXELWAY_CONTENT_DIR;
    options.dataDir = data;
    auto runtime = std::make_unique<engine::Runtime>(options);
    // The third level: past the tutorial, with gates, targets, a trap, the stop and money blocks.
    PlayerPrefsHelp::Save("Level", 2);
    PlayerPrefsHelp::Save("GuideIndexKey", 1000);
    engine::Scenes::LoadBuildList();
    engine::Scenes::LoadSceneNow(0);
    runtime->SetInputSource(std::make_unique<AutoPlayer>());
    CampaignRecord record;
    std::vector<Frame> playing;
    const float gameStart = engine::Time::time();
    const auto wallStart = std::chrono::steady_clock::now();
    double wallInFrames = 0.0;
    // The bench's own look at the world (counting live bullets and cubes) is no part of the game.
    double wallInProbe = 0.0;
    for (int i = 0; i < 60 * 180 && record.Finished() < 1; ++i) {
      const bench::AllocationScope allocations;
      const auto t0 = std::chrono::steady_clock::now();
      runtime->Step();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      const std::uint64_t count = allocations.Count();
      wallInFrames += seconds;
      record.Observe(runtime->frameCount());
      if (ORLEQ::Manager::GameManager::State() == GameState::Playing) {
        const auto p0 = std::chrono::steady_clock::now();
        playing.push_back({seconds, count, LiveBulletsAndCubes()});
        wallInProbe += std::chrono::duration<double>(std::chrono::steady_clock::now() - p0).count();
      }
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() - wallInProbe;
    if (playing.size() < 120) {
      state.SkipWithError("the bot did not play the level");
      return;
    }
    // Steady play: every played frame after the first second.
    double worst = 0.0;
    std::uint64_t steadyAllocations = 0;
    for (std::size_t k = 60; k < playing.size(); ++k) {
      worst = std::max(worst, playing[k].seconds);
      steadyAllocations += playing[k].allocations;
    }
    // The peak: the second of play around the frame with the most live bullets and cubes.
    std::size_t peak = 0;
    for (std::size_t k = 0; k < playing.size(); ++k)
      if (playing[k].live > playing[peak].live) peak = k;
    const std::size_t from = peak > 30 ? peak - 30 : 0, to = std::min(playing.size(), from + 60);
    double peakWorst = 0.0, peakMean = 0.0;
    std::uint64_t peakAllocations = 0;
    for (std::size_t k = from; k < to; ++k) {
      peakWorst = std::max(peakWorst, playing[k].seconds);
      peakMean += playing[k].seconds;
      peakAllocations += playing[k].allocations;
    }
    const double steadyFrames = static_cast<double>(playing.size() - 60);
    state.counters["game_s_per_wall_s"] = (engine::Time::time() - gameStart) / wall;
    state.counters["game_s_per_frame_wall_s"] = (engine::Time::time() - gameStart) / wallInFrames;
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["allocs_per_frame"] = static_cast<double>(steadyAllocations) / steadyFrames;
    state.counters["peak_live"] = playing[peak].live;
    state.counters["peak_worst_frame_ms"] = peakWorst * 1e3;
    state.counters["peak_mean_frame_ms"] = peakMean * 1e3 / static_cast<double>(to - from);
    state.counters["peak_allocs_per_frame"] = static_cast<double>(peakAllocations) / static_cast<double>(to - from);
    state.counters["won"] = record.Won();
    runtime.reset();
  }
  std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_ShippedLevelPlayedByTheBot)->Iterations(1)->Unit(benchmark::kMillisecond);
