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

// A frame of the run: 1 000 bullets register as they are fired and leave as they hit, among
// 10 000 long-lived entries. Reported per registration and removal.
void BM_BulletsRegisterAndLeave(benchmark::State& state) {
  engine::RuntimeOptions options;
  options.storeSettings = false;
  engine::Runtime runtime(options);
  engine::GameObject* holder = engine::GameObject::Create("holder");
  for (int i = 0; i < 10'000; ++i) UpdateExtend::Regist(holder->AddComponent<Counter>());
  std::vector<Counter*> bullets;
  for (int i = 0; i < 2'000; ++i) bullets.push_back(holder->AddComponent<Counter>());
  runtime.Step();
  std::size_t frame = 0;
  for (auto _ : state) {
    // The oldest half leaves, a fresh half joins: bullets live two frames.
    const std::size_t joining = (frame % 2) * 1'000;
    const std::size_t leaving = 1'000 - joining;
    for (std::size_t i = 0; i < 1'000; ++i) UpdateExtend::Regist(bullets[joining + i]);
    for (std::size_t i = 0; i < 1'000; ++i) UpdateExtend::Remove(bullets[leaving + i]);
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * 2'000);
}
BENCHMARK(BM_BulletsRegisterAndLeave)->Unit(benchmark::kMicrosecond);

}  // namespace
