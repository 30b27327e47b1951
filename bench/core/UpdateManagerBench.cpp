// The update dispatcher: one frame with N registered objects, reported per entry (the target is a
// few nanoseconds). The entries are engine components, so each tick pays the liveness check the
// game's behaviours get.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/IUpdate.h"
#include "game/core/UpdateExtend.h"

namespace {

// Not a behaviour, so the world's own passes do not visit it: only the dispatcher ticks it.
class Counter : public engine::Component, public IUpdate {
public:
  void GameUpdate() override { ++ticks; }
  int ticks = 0;
};

void BM_DispatcherPass(benchmark::State& state) {
  engine::RuntimeOptions options;
  options.storeSettings = false;
  engine::Runtime runtime(options);
  engine::GameObject* holder = engine::GameObject::Create("holder");
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) UpdateExtend::Regist(holder->AddComponent<Counter>());
  runtime.Step();

  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * count);
  benchmark::DoNotOptimize(holder->GetComponent<Counter>()->ticks);
}
BENCHMARK(BM_DispatcherPass)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
