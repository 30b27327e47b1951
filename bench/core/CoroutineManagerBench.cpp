// The task engine: one pass over N tasks parked on their wait objects, the steady state of the
// game's timers.

#include <benchmark/benchmark.h>

#include "game/core/CoroutineManager.h"
#include "game/core/WaitForSeconds.h"

namespace {

using ORLEQ::Coroutine::CoroutineManager;
using ORLEQ::Coroutine::Routine;
using ORLEQ::Coroutine::WaitForSeconds;

Routine ParkedForever() {
  WaitForSeconds pause(1.0e9f);
  while (true) co_yield pause;
}

void BM_TaskPassParked(benchmark::State& state) {
  CoroutineManager& tasks = CoroutineManager::Instance();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) tasks.Start(ParkedForever());
  tasks.UpdateCoroutine();  // every task takes its first step and parks

  for (auto _ : state) tasks.UpdateCoroutine();
  state.SetItemsProcessed(state.iterations() * count);
  tasks.StopAll();
}
BENCHMARK(BM_TaskPassParked)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
