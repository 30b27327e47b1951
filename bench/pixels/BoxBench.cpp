// The box of cubes on the car. A long campaign keeps every pixel won in it (about 28 700 cubes by
// level 200), so what a box cube costs while it sits there decides the late game:
// - a frame of a car driving with the box, the box read each frame as the game does, by cubes held
//   and by how they came (made for the box as a level start makes them, caught from the road with
//   the body of their fall, or taken from the pool where they were warmed);
// - the heap each box cube holds (counted at malloc, headers included);
// - a frame of the shipped game played by the bot with a 30 000-cube box, from a data folder whose
//   stored settings stand for a long campaign (PIXELWAY_BENCH_BOX=N stores N cubes instead: 0 gives
//   the same game without the box).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/AutoPlayer.h"
#include "bench/game/ShippedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/UpdateManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelManager.h"
#include "game/registry/GameClasses.h"
#include "tests/support/BigBoxData.h"

namespace {

engine::RuntimeOptions Options() {
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return options;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Seconds per frame, from the timed frames.
benchmark::Counter PerFrame(benchmark::IterationCount frames) {
  return benchmark::Counter(static_cast<double>(frames),
                            benchmark::Counter::Flags(benchmark::Counter::kIsRate | benchmark::Counter::kInvert));
}

// How the cubes of the box came.
enum class Came { Made, Caught, Warmed };

// A cube that waited in the pool, warmed as the pool fill warms it.
PixelPiece* WarmedPiece() {
  PixelPiece* piece = PixelManager::Instance().CreatePiece(nullptr);
  PixelManager::Instance().RecyclePiece(piece);
  piece->Warm();
  return PixelManager::Instance().CreatePiece(nullptr);
}

// A car with the shipped box (6 × 4 slots a layer, 0.12 apart) filled with `cubes` cubes, a few
// hundred a second as a campaign would (so the tweens of their jumps stay few); caught cubes fell as
// a body first, as cubes from the road do.
PixelContainer* BoxOnACar(engine::Runtime& runtime, int cubes, Came came) {
  engine::GameObject* car = engine::GameObject::Create("Player");
  engine::GameObject* go = engine::GameObject::Create("PixelContainer");
  go->transform()->SetParent(car->transform(), false);
  go->SetActive(false);
  auto* box = go->AddComponent<PixelContainer>();
  box->size = {6, 4};
  box->space = 0.12f;
  go->SetActive(true);
  for (int i = 0; i < cubes; ++i) {
    PixelPiece* piece = came == Came::Warmed ? WarmedPiece() : PixelManager::Instance().CreatePiece(nullptr);
    if (came == Came::Caught) {
      piece->EnablePhysics(true);
      piece->EnablePhysics(false);
    }
    box->AddPiece(piece);
    if (i % 250 == 249) runtime.Run(50);  // past the jump and the bounce
  }
  runtime.Run(50);
  return box;
}

// Arguments: cubes in the box; how they came (0 made for the box, 1 caught, 2 warmed in the pool).
void BM_FrameDrivingABox(benchmark::State& state) {
  RegisterGameClasses();
  engine::Runtime runtime(Options());
  UpdateManager::Instance();
  const int cubes = static_cast<int>(state.range(0));
  const std::size_t before = HeapInUse();
  PixelContainer* box = BoxOnACar(runtime, cubes, static_cast<Came>(state.range(1)));
  const std::size_t held = HeapInUse() - before;
  engine::Transform* car = box->transform()->parent();
  for (auto _ : state) {
    car->Translate({0.0f, 0.0f, 0.2f});
    benchmark::DoNotOptimize(box->transform()->position());
    runtime.Run(1);
  }
  state.counters["s_per_frame"] = PerFrame(state.iterations());
  if (cubes > 0) state.counters["heap_bytes_per_cube"] = static_cast<double>(held) / cubes;
}
BENCHMARK(BM_FrameDrivingABox)
    ->ArgNames({"cubes", "came"})
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({30000, 0})
    ->Args({30000, 1})
    ->Args({30000, 2})
    ->Unit(benchmark::kMicrosecond);

int StoredCubes() {
  const char* chosen = std::getenv("PIXELWAY_BENCH_BOX");
  return chosen ? std::atoi(chosen) : 30000;
}

// The shipped game over a data folder with that many stored pixels: the bot plays the level from its
// first touch; each iteration is one frame of its first five seconds of play.
void BM_ShippedGameWithABox(benchmark::State& state) {
  RegisterGameClasses();
  const int cubes = StoredCubes();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "pixelway-box-bench";
  std::filesystem::remove_all(data);
  engine::test::WriteBigBoxData(data, cubes);
  auto runtime = bench::StartShippedGameOn(data);
  runtime->SetInputSource(std::make_unique<AutoPlayer>());
  for (int i = 0; i < 60 * 60 && ORLEQ::Manager::GameManager::State() != GameState::Playing; ++i) runtime->Step();
  if (ORLEQ::Manager::GameManager::State() != GameState::Playing) {
    state.SkipWithError("the bot did not start the level");
    return;
  }
  const float gameBefore = engine::Time::time();
  double wall = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    runtime->Step();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const PixelContainer* box = PixelCurrencyManager::Instance().Container();
  state.counters["stored_cubes"] = cubes;
  state.counters["box_cubes"] = box ? box->PieceCount() : -1;
  state.counters["game_s_per_wall_s"] = (engine::Time::time() - gameBefore) / wall;
  runtime.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ShippedGameWithABox)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
