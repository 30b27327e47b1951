// The tween engine's per-frame cost: 2 000 running tweens of mixed kinds stepped by the frame loop,
// and the cost of starting tweens that finish. Allocations are counted by a replaced global
// operator new and reported per frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

std::size_t allocations = 0;

}  // namespace

// Out of line, so that the compiler does not see malloc() and free() paired with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

RuntimeOptions BenchOptions() {
  RuntimeOptions options;
  options.storeSettings = false;
  return options;
}

// One tween of the i-th kind of a mix of the shapes the game uses, long enough to keep running.
void StartLongTween(int i, Transform* t, float& sink) {
  constexpr float kLong = 1.0e6f;
  switch (i % 7) {
    case 0: Tweens::Move(t, {1.0f, 2.0f, 3.0f}, kLong); break;
    case 1: Tweens::LocalMoveY(t, 5.0f, kLong).SetEase(Ease::OutBack); break;
    case 2: Tweens::Scale(t, kVecZero, kLong).SetEase(Ease::InBack); break;
    case 3: Tweens::RotateQuaternion(t, AngleAxis(90.0f, kVecUp), kLong); break;
    case 4: Tweens::PunchScale(t, Vec3(0.1f), kLong); break;
    case 5: Tweens::Jump(t, {0.0f, 0.0f, 4.0f}, 1.0f, 1, kLong); break;
    default: Tweens::To(0.0f, 1.0f, kLong, [&sink](float v) { sink += v; }); break;
  }
}

void BM_StepRunningTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Runtime runtime(BenchOptions());
  float sink = 0.0f;
  for (int i = 0; i < count; ++i) { StartLongTween(i, GameObject::Create("Tweened")->transform(), sink); }
  runtime.Step();  // first steps read the start values
  const std::size_t before = allocations;
  for (auto _ : state) runtime.Step();
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StepRunningTweens)->Arg(2000);

// Every frame starts `count` tweens of 0.1 s: a steady churn of starts and finishes.
void BM_StartFinishingTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Runtime runtime(BenchOptions());
  std::vector<Transform*> targets;
  for (int i = 0; i < count; ++i) targets.push_back(GameObject::Create("Tweened")->transform());
  int completions = 0;
  const auto frame = [&] {
    for (Transform* t : targets) {
      Tweens::Scale(t, Vec3(2.0f), 0.1f).OnComplete([&completions] { ++completions; });
    }
    runtime.Step();
  };
  for (int i = 0; i < 10; ++i) frame();  // reach the steady number of live tweens
  const std::size_t before = allocations;
  for (auto _ : state) frame();
  benchmark::DoNotOptimize(completions);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StartFinishingTweens)->Arg(2000);

}  // namespace
}  // namespace engine
