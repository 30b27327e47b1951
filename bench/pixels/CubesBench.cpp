// 2 000 live cubes: the cost of a frame while they fall with physics and once they are placed, and
// the heap allocations of taking, shedding and returning them once the pool is warm (target: none).

#include <benchmark/benchmark.h>

#include <vector>

#include "app/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/UpdateManager.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelManager.h"
#include "game/registry/GameClasses.h"

namespace {

constexpr int kCubes = 2000;

engine::RuntimeOptions Options() {
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return options;
}

// A part model of kCubes cubes in a 20 × 10 × 10 block, highest first, over a wide ground.
PieceTag* Model() {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  engine::GameObject* go = engine::GameObject::Create("Target");
  go->SetActive(false);
  auto* model = go->AddComponent<PieceTag>();
  std::vector<engine::Vec3> positions;
  std::vector<engine::Color> colors;
  for (int i = 0; i < kCubes; ++i) {
    positions.emplace_back(0.15f * static_cast<float>(i % 20), 3.0f - 0.15f * static_cast<float>(i / 200),
                           0.15f * static_cast<float>((i / 20) % 10));
    colors.push_back(engine::Color::red);
  }
  model->datas.emplace_back(std::move(positions), std::move(colors));
  go->SetActive(true);
  return model;
}

// Seconds per frame, from the timed frames.
benchmark::Counter PerFrame(benchmark::IterationCount frames) {
  return benchmark::Counter(static_cast<double>(frames),
                            benchmark::Counter::Flags(benchmark::Counter::kIsRate | benchmark::Counter::kInvert));
}

// The shedding form: every cube of the level, with physics on or off.
void Shed(PieceTag* model, bool physics = true) { model->UpdatePiece(0, 1.0f, physics); }

void ReturnAll(PieceTag* model) {
  PixelManager::Instance().RecyclePiece(model->pieces);
  model->RecyclePieces();
}

void BM_FrameWith2000FallingCubes(benchmark::State& state) {
  RegisterGameClasses();
  engine::Runtime runtime(Options());
  UpdateManager::Instance();
  PieceTag* model = Model();
  for (auto _ : state) {
    state.PauseTiming();
    ReturnAll(model);
    Shed(model);
    state.ResumeTiming();
    runtime.Run(30);  // half a second of falling and landing
  }
  state.counters["s_per_frame"] = PerFrame(state.iterations() * 30);
}
BENCHMARK(BM_FrameWith2000FallingCubes)->Unit(benchmark::kMillisecond);

void BM_FrameWith2000PlacedCubes(benchmark::State& state) {
  RegisterGameClasses();
  engine::Runtime runtime(Options());
  UpdateManager::Instance();
  PieceTag* model = Model();
  model->UpdatePiece(0);
  for (auto _ : state) runtime.Run(1);
  state.counters["s_per_frame"] = PerFrame(state.iterations());
}
BENCHMARK(BM_FrameWith2000PlacedCubes)->Unit(benchmark::kMicrosecond);

// Argument 1: shed as falling bodies; 0: placed (physics off).
void BM_TakeShedAndReturn2000Cubes(benchmark::State& state) {
  RegisterGameClasses();
  engine::Runtime runtime(Options());
  UpdateManager::Instance();
  PieceTag* model = Model();
  const bool physics = state.range(0) != 0;
  // Warm: the pool, the bodies of every cube and the buffers behind them at their working size.
  for (int i = 0; i < 2; ++i) {
    Shed(model, physics);
    runtime.Run(1);
    ReturnAll(model);
    runtime.Run(1);
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const heap::AllocationScope scope;
    Shed(model, physics);
    ReturnAll(model);
    allocations += scope.Count();
  }
  state.SetItemsProcessed(state.iterations() * kCubes);
  state.counters["allocs_per_cycle"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TakeShedAndReturn2000Cubes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
