// The object pools: a frame that takes 10 000 objects from one pool and returns them all, reported
// per object, with the heap allocations of a frame once the pool is warm (the target is none).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/AllocationCounter.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/resources/IPool.h"
#include "game/resources/ObjectPool.h"

namespace {

using ORLEQ::Manager::ObjectPool;

// A pooled component as the game's bullets are: told when it leaves and comes back.
class Shot : public engine::MonoBehaviour, public IPool {
public:
  void Wake() override { ++wakes; }
  void Recycle() override { ++recycles; }
  int wakes = 0;
  int recycles = 0;
};

constexpr int kPerFrame = 10'000;

engine::RuntimeOptions Options() {
  engine::RuntimeOptions options;
  options.storeSettings = false;
  return options;
}

// Runs take-all-then-return-all frames over `taken`, after one frame that fills the pool.
template <class T, class Take, class Return> void MeasureFrames(benchmark::State& state, Take take, Return give) {
  std::vector<T*> taken;
  taken.reserve(kPerFrame);
  const auto frame = [&] {
    for (int i = 0; i < kPerFrame; ++i) taken.push_back(take());
    for (T* obj : taken) give(obj);
    taken.clear();
  };
  frame();  // the pool and every buffer behind it at their working size
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const heap::AllocationScope scope;
    frame();
    allocations += scope.Count();
  }
  const double frames = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kPerFrame);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

void BM_PlainObjectsTakenAndReturned(benchmark::State& state) {
  engine::Runtime runtime(Options());
  const engine::GameObject* crate = engine::GameObject::Create("Crate");
  ObjectPool& pools = ObjectPool::Instance();
  MeasureFrames<engine::GameObject>(
      state, [&] { return pools.Instantiate(crate); }, [&](engine::GameObject* go) { pools.Destory(go); });
}
BENCHMARK(BM_PlainObjectsTakenAndReturned)->Unit(benchmark::kMicrosecond);

void BM_PooledComponentsTakenPlacedAndReturned(benchmark::State& state) {
  engine::ClassRegistry::Instance().Register<Shot>("Shot");
  engine::Runtime runtime(Options());
  const Shot* shot = engine::GameObject::Create("Shot")->AddComponent<Shot>();
  ObjectPool& pools = ObjectPool::Instance();
  const engine::Quat facing{1.0f, 0.0f, 0.0f, 0.0f};
  float z = 0.0f;
  MeasureFrames<Shot>(
      state,
      [&] {
        return pools.Instantiate(shot, engine::Vec3{0.0f, 1.0f, z += 0.01f}, facing);
      },
      [&](Shot* s) { pools.Destory(s); });
}
BENCHMARK(BM_PooledComponentsTakenPlacedAndReturned)->Unit(benchmark::kMicrosecond);

}  // namespace
