// One shipped level played by the bot, headless: game seconds per wall second over the whole
// attempt, the worst frame, heap allocations per frame in steady play, and the same at the peak of
// the level (the second of play with the most live bullets and falling cubes).
//
// The level is the eighth, the one that sheds the most cubes; PIXELWAY_BENCH_LEVEL picks another
// (0-based).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/CampaignRecord.h"
#include "app/AllocationCounter.h"
#include "bench/game/ShippedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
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

// Bullets in flight and cubes falling with physics on.
int LiveBulletsAndCubes() {
  int live = 0;
  for (const auto& go : engine::World::Current()->objects()) {
    if (!go || !go->activeInHierarchy()) continue;
    const PixelPiece* cube = go->GetComponent<PixelPiece>();
    if (cube ? cube->rigidbody() != nullptr : go->GetComponent<Bullet>() != nullptr) ++live;
  }
  return live;
}

int BenchLevel() {
  const char* chosen = std::getenv("PIXELWAY_BENCH_LEVEL");
  return chosen ? std::atoi(chosen) : 7;
}

void BM_ShippedLevelPlayedByTheBot(benchmark::State& state) {
  RegisterGameClasses();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "pixelway-game-bench";
  const int level = BenchLevel();
  for (auto _ : state) {
    // The bot plays the campaign from a fresh data folder, so it meets the level with the gun and
    // the upgrades a player would have by then; only that level's frames are measured.
    auto runtime = bench::StartShippedGame(data);
    runtime->SetInputSource(std::make_unique<AutoPlayer>());
    CampaignRecord record;
    std::vector<Frame> playing;
    double wallInFrames = 0.0, gameSeconds = 0.0;
    for (int i = 0; i < 60 * 60 * 30 && ORLEQ::Manager::LevelManager::Instance().Level() <= level; ++i) {
      const bool measured = ORLEQ::Manager::LevelManager::Instance().Level() == level;
      const float gameBefore = engine::Time::time();
      const heap::AllocationScope allocations;
      const auto t0 = std::chrono::steady_clock::now();
      runtime->Step();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      const std::uint64_t count = allocations.Count();
      // What follows is the bench looking on: outside the frame's time.
      record.Observe(runtime->frameCount());
      if (!measured) continue;
      wallInFrames += seconds;
      gameSeconds += engine::Time::time() - gameBefore;
      if (ORLEQ::Manager::GameManager::State() == GameState::Playing)
        playing.push_back({seconds, count, LiveBulletsAndCubes()});
    }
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
    // Every frame of the level: its placing, its attempts, the stop and the completion window.
    state.counters["game_s_per_wall_s"] = gameSeconds / wallInFrames;
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["allocs_per_frame"] = static_cast<double>(steadyAllocations) / steadyFrames;
    state.counters["peak_live"] = playing[peak].live;
    state.counters["peak_worst_frame_ms"] = peakWorst * 1e3;
    state.counters["peak_mean_frame_ms"] = peakMean * 1e3 / static_cast<double>(to - from);
    state.counters["peak_allocs_per_frame"] = static_cast<double>(peakAllocations) / static_cast<double>(to - from);
    state.counters["levels_won"] = record.Won();
    runtime.reset();
  }
  std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_ShippedLevelPlayedByTheBot)->Iterations(1)->Unit(benchmark::kMillisecond);
