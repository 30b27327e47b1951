// Hierarchies at game scale: destroying and re-parenting N objects (the cost per object should not
// grow with N), pooled objects moving between a pool and a container, and world pose reads and
// writes deep in a hierarchy.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

std::unique_ptr<Runtime> MakeRuntime() {
  RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return std::make_unique<Runtime>(options);
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// N children of one parent destroyed at once, in creation order.
void BM_DestroySiblings(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto runtime = MakeRuntime();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    Transform* parent = GameObject::Create("Parent")->transform();
    std::vector<GameObject*> children;
    for (int i = 0; i < n; ++i) {
      children.push_back(GameObject::Create("Child"));
      children.back()->transform()->SetParent(parent, false);
    }
    const heap::AllocationScope scope;
    const auto start = Clock::now();
    for (GameObject* child : children) Object::DestroyImmediate(child);
    state.SetIterationTime(Seconds(start));
    allocations += scope.Count();
    Object::DestroyImmediate(parent->gameObject());
    runtime->world().EndFrame(0.0);
  }
  const double objects = static_cast<double>(state.iterations()) * n;
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["allocs_per_object"] = static_cast<double>(allocations) / objects;
}
BENCHMARK(BM_DestroySiblings)->Arg(1000)->Arg(4000)->Arg(16000)->UseManualTime()->Unit(benchmark::kMillisecond);

// N root objects placed under one parent, then all taken back out to the roots in creation order.
void BM_ReparentUnderOneParent(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto runtime = MakeRuntime();
  Transform* parent = GameObject::Create("Parent")->transform();
  std::vector<Transform*> objects;
  for (int i = 0; i < n; ++i) objects.push_back(GameObject::Create("Object")->transform());
  for (auto _ : state) {
    const auto start = Clock::now();
    for (Transform* t : objects) t->SetParent(parent);
    for (Transform* t : objects) t->SetParent(nullptr);
    state.SetIterationTime(Seconds(start));
  }
  state.SetItemsProcessed(state.iterations() * n * 2);
}
BENCHMARK(BM_ReparentUnderOneParent)->Arg(1000)->Arg(4000)->Arg(16000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The run's pools: N cubes wait under a pool holder; each frame 1/8 of them move to a container
// and the same number go back, first in, first out.
void BM_PooledCubesBetweenPoolAndContainer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto runtime = MakeRuntime();
  Transform* pool = GameObject::Create("[ObjectPool]")->transform();
  Transform* container = GameObject::Create("Container")->transform();
  std::vector<Transform*> cubes;
  for (int i = 0; i < n; ++i) {
    cubes.push_back(GameObject::Create("Cube")->transform());
    cubes.back()->SetParent(pool);
  }
  const int batch = n / 8;
  std::size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      Transform* out = cubes[next % cubes.size()];
      Transform* back = cubes[(next + cubes.size() / 2) % cubes.size()];
      out->SetParent(container);
      back->SetParent(pool);
      ++next;
    }
  }
  state.SetItemsProcessed(state.iterations() * batch * 2);
}
BENCHMARK(BM_PooledCubesBetweenPoolAndContainer)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// A chain of `depth` transforms, each a little offset and turned.
Transform* Chain(int depth) {
  Transform* t = nullptr;
  for (int i = 0; i < depth; ++i) {
    Transform* next = GameObject::Create("Link")->transform();
    next->SetParent(t, false);
    next->SetLocalPosition({0.1f, 0.2f, 0.3f});
    next->SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    t = next;
  }
  return t;
}

void BM_ReadWorldPose(benchmark::State& state) {
  auto runtime = MakeRuntime();
  Transform* leaf = Chain(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(leaf->position());
    benchmark::DoNotOptimize(leaf->rotation());
  }
}
BENCHMARK(BM_ReadWorldPose)->ArgName("depth")->Arg(1)->Arg(16)->Unit(benchmark::kNanosecond);

// Setting the world position of the leaf and reading it back, at depth 16.
void BM_SetWorldPosition(benchmark::State& state) {
  auto runtime = MakeRuntime();
  Transform* leaf = Chain(static_cast<int>(state.range(0)));
  float x = 0.0f;
  for (auto _ : state) {
    x += 0.001f;
    leaf->SetPosition({x, 1.0f, 2.0f});
    benchmark::DoNotOptimize(leaf->position());
  }
}
BENCHMARK(BM_SetWorldPosition)->ArgName("depth")->Arg(1)->Arg(16)->Unit(benchmark::kNanosecond);

}  // namespace
