// The game scene's load, headless: building its objects, the level templates its scene manager
// lists (with their part models), the windows and their pictures, the meshes, and every Awake and
// OnEnable that follows. One runtime per process: the game's plain singletons live as long as it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/game/ShippedGame.h"
#include "engine/core/Scenes.h"
#include "game/registry/GameClasses.h"

namespace {

void BM_GameSceneLoad(benchmark::State& state) {
  RegisterGameClasses();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "pixelway-load-bench";
  for (auto _ : state) {
    auto runtime = bench::StartShippedGame(data);
    const auto t0 = std::chrono::steady_clock::now();
    const bool loaded = engine::Scenes::LoadSceneNow(engine::Scenes::BuildIndexOf("Game"));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (!loaded) state.SkipWithError("the game scene did not load");
    runtime.reset();
  }
  std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_GameSceneLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
