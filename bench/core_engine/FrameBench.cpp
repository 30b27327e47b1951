// The frame loop: its fixed cost with many idle behaviours, and the heap allocations of a frame in
// steady state (the target is zero: a frame that allocates stutters on a phone sooner or later).

#include <benchmark/benchmark.h>

#include <memory>

#include "app/AllocationCounter.h"
#include "engine/base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace {

using namespace engine;

// Overrides nothing: the frame loop's own cost per behaviour.
class Idle : public MonoBehaviour {};

// Moves, turns, reads input and time, draws random numbers, looks up a component, raises an event
// and switches a pooled child on and off: the everyday work of a game behaviour, none of which
// should allocate.
class Drifter : public MonoBehaviour {
public:
  Delegate<void(int)> moved;
  int heard = 0;

protected:
  void Start() override {
    moved += Callback<void(int)>(this, &Drifter::Hear);
    spark_ = GameObject::Create("spark");
    spark_->transform()->SetParent(transform(), false);
    spark_->AddComponent<Idle>();
  }
  void FixedUpdate() override { transform()->Translate(kVecForward * Time::fixedDeltaTime()); }
  void Update() override {
    const float dt = Time::deltaTime();
    transform()->Rotate({0.0f, 30.0f * dt, 0.0f});
    if (Input::GetMouseButton(0)) transform()->Translate({Input::GetAxis("Mouse X") * dt, 0.0f, 0.0f}, Space::World);
    if (Random::Shared().Range(0, 100) == 0) moved(Time::frameCount());
    if (Time::frameCount() % 30 == 0) spark_->SetActive(!spark_->activeSelf());
    benchmark::DoNotOptimize(GetComponent<Drifter>());
  }
  void LateUpdate() override { benchmark::DoNotOptimize(transform()->position()); }

private:
  void Hear(int) { ++heard; }
  GameObject* spark_ = nullptr;
};

// A finger held down that moves every frame.
class Wiggle final : public InputSource {
public:
  void Poll(int frame, InputEvents& out) override {
    InputEvent e;
    e.kind = frame == 1 ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerMove;
    e.position = {static_cast<float>(frame % 1000), 960.0f};
    out.push_back(e);
  }
};

std::unique_ptr<Runtime> MakeRuntime() {
  RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return std::make_unique<Runtime>(options);
}

// Steps `state`'s iterations after a warm-up and reports time per behaviour and allocations.
void MeasureFrames(benchmark::State& state, Runtime& runtime, int behaviours) {
  runtime.Run(120);  // Start calls done, every reused buffer at its working size
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const heap::AllocationScope scope;
    runtime.Step();
    allocations += scope.Count();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["behaviours"] = benchmark::Counter(behaviours * frames, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
  auto runtime = MakeRuntime();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("idle")->AddComponent<Idle>();
  MeasureFrames(state, *runtime, count);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SteadyStateFrame(benchmark::State& state) {
  auto runtime = MakeRuntime();
  runtime->SetInputSource(std::make_unique<Wiggle>());
  const int count = static_cast<int>(state.range(0));
  GameObject* group = GameObject::Create("group");
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("drifter");
    go->transform()->SetParent(group->transform());
    go->AddComponent<Drifter>();
  }
  MeasureFrames(state, *runtime, count);
}
BENCHMARK(BM_SteadyStateFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
