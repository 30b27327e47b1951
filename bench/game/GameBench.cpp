// The campaign the bot plays from a fresh data folder, headless, measured level by level with the
// game's own profile (LevelProfile, as `pixelway --profile` reports it): game seconds per second of
// the game thread's CPU over the whole level (its placing, attempts, a boss's sequence and the
// completion window), the worst played frame (and the worst of all) in thread CPU time, allocations
// per played frame (mean and peak, counted at malloc), the most cubes falling at once and the
// physics step's share.
//
// Prints the campaign table: levels 1-20 each and every tenth level to the last.
// PIXELWAY_BENCH_LEVELS sets how many levels the campaign runs (200).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/CampaignRecord.h"
#include "app/LevelProfile.h"
#include "bench/game/ShippedGame.h"
#include "engine/core/Runtime.h"
#include "game/core/LevelManager.h"
#include "game/registry/GameClasses.h"

namespace {

int CampaignLevels() {
  const char* chosen = std::getenv("PIXELWAY_BENCH_LEVELS");
  return chosen ? std::max(1, std::atoi(chosen)) : 200;
}

bool InTable(int level) { return level <= 20 || level % 10 == 0; }

void PrintTable(const LevelProfile& profile) {
  std::printf(
      "\n| level | speed (x real time) | worst frame in play / of all (ms) | allocations per frame, mean / peak | "
      "falling cubes, peak | physics share |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const LevelProfile::Level& l : profile.Levels()) {
    if (!InTable(l.level + 1)) continue;
    std::printf("| %d | %.0f | %.2f / %.2f | %.2f / %llu | %d | %.0f%% |\n", l.level + 1, l.speed(), l.worstFrameMs,
                l.worstFrameMsAll, l.allocationsPerFrame(), static_cast<unsigned long long>(l.peakAllocations),
                l.fallingCubesPeak, l.physicsShare() * 100.0);
  }
  std::fflush(stdout);
}

void BM_CampaignPlayedByTheBot(benchmark::State& state) {
  RegisterGameClasses();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "pixelway-game-bench";
  const int levels = CampaignLevels();
  for (auto _ : state) {
    auto runtime = bench::StartShippedGame(data);
    runtime->SetInputSource(std::make_unique<AutoPlayer>());
    LevelProfile profile;
    CampaignRecord record;
    // Three minutes a level at most, as the program's own campaign.
    for (int i = 0; i < levels * 60 * 180 && ORLEQ::Manager::LevelManager::Instance().Level() < levels; ++i) {
      profile.BeginFrame();
      runtime->Step();
      profile.EndFrame();
      record.Observe(runtime->frameCount());
    }
    if (static_cast<int>(profile.Levels().size()) < levels) {
      state.SkipWithError("the campaign stopped early");
      return;
    }
    double slowest = 1e300, worstFirst20 = 0.0, worst = 0.0, allocations = 0.0;
    for (const LevelProfile::Level& l : profile.Levels()) {
      slowest = std::min(slowest, l.speed());
      worst = std::max(worst, l.worstFrameMs);
      if (l.level < 20) worstFirst20 = std::max(worstFirst20, l.worstFrameMs);
      allocations = std::max(allocations, l.allocationsPerFrame());
    }
    state.counters["slowest_level_x"] = slowest;
    state.counters["worst_frame_ms_first_20"] = worstFirst20;
    state.counters["worst_frame_ms"] = worst;
    state.counters["most_allocs_per_frame"] = allocations;
    state.counters["levels_won"] = record.Won();
    PrintTable(profile);
    runtime.reset();
  }
  std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_CampaignPlayedByTheBot)->Iterations(1)->Unit(benchmark::kMillisecond);
