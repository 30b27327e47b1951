// The peak of a level: four targets shed their cubes a quarter at a time, 160 cubes switched to
// falling bodies in one frame, up to 640 falling at once, each still carried by its swinging row
// until it lands and goes back to the pool. A frame is the parents' swing, the shedding, the
// frame's ray casts (which bring the world up to date) and one physics step; the counters give the
// worst frame and the mean one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The game's layers: cubes meet neither each other nor the player (the shipped layer matrix).
constexpr int kPlayerLayer = 6;
constexpr int kPixelLayer = 8;
constexpr int kGroundLayer = 9;
constexpr int kTargets = 4;
constexpr int kRows = 4;
constexpr int kCubesPerRow = 40;
constexpr int kFrames = 120;
constexpr int kShedEvery = 10;  // frames between two targets shedding
constexpr float kStep = 0.02f;

class PeakScene {
public:
  PeakScene() : runtime_(MakeRuntime()) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->transform()->SetPosition({0, -0.5f, 30});
    ground->AddComponent<BoxCollider>()->SetSize({40, 1, 120});
    player_ = GameObject::Create("Player");
    player_->SetLayer(kPlayerLayer);
    player_->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
    player_->AddComponent<Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 8; ++i) {
      GameObject* gate = GameObject::Create("Gate");
      gate->transform()->SetPosition({i % 2 ? 3.0f : -3.0f, 1, 6.0f + 6.0f * static_cast<float>(i)});
      auto* box = gate->AddComponent<BoxCollider>();
      box->SetSize({2, 2, 0.5f});
      box->SetIsTrigger(true);
    }
    for (int t = 0; t < kTargets; ++t) {
      GameObject* target = GameObject::Create("Target");
      target->transform()->SetPosition({0, 0, 12.0f + 8.0f * static_cast<float>(t)});
      targets_.push_back(target->transform());
      for (int r = 0; r < kRows; ++r) {
        GameObject* row = GameObject::Create("Row");
        row->transform()->SetParent(target->transform());
        row->transform()->SetLocalPosition({0, 2.0f + 0.6f * static_cast<float>(r), 0});
        rows_.push_back(row->transform());
        for (int c = 0; c < kCubesPerRow; ++c) {
          GameObject* cube = GameObject::Create("Cube");
          cube->SetLayer(kPixelLayer);
          cube->transform()->SetParent(row->transform());
          cube->transform()->SetLocalScale(Vec3(0.25f));
          cube->AddComponent<BoxCollider>()->SetEnabled(false);
          cubes_.push_back({cube, SlotOf(c), nullptr});
        }
      }
    }
  }

  // One shedding sequence; returns each frame's time.
  std::vector<double> Play() {
    for (Cube& cube : cubes_) Recycle(cube);
    std::vector<double> frames;
    frames.reserve(kFrames);
    PhysicsWorld& world = runtime_->Module<PhysicsWorld>();
    for (int f = 0; f < kFrames; ++f) {
      const auto start = Clock::now();
      Swing(static_cast<float>(f) * kStep);
      if (f % kShedEvery == 0 && f / kShedEvery < kTargets) Shed(f / kShedEvery);
      Cast();
      world.FixedStep(kStep);
      frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      Land();
    }
    return frames;
  }

private:
  struct Cube {
    GameObject* object;
    Vec3 slot;
    Rigidbody* body;
  };

  static std::unique_ptr<Runtime> MakeRuntime() {
    RuntimeOptions options;
    options.contentDir = PIXELWAY_CONTENT_DIR;
    options.storeSettings = false;
    return std::make_unique<Runtime>(options);
  }

  static Vec3 SlotOf(int c) {
    return {-4.0f + 0.3f * static_cast<float>(c % 20), 0.3f * static_cast<float>(c / 20), 0};
  }

  void Swing(float time) {
    player_->transform()->SetPosition({std::sin(time) * 2.0f, 1, time * 8.0f});
    for (std::size_t t = 0; t < targets_.size(); ++t)
      targets_[t]->SetPosition(
          {std::sin(time * 2.0f + static_cast<float>(t)) * 1.5f, 0, 12.0f + 8.0f * static_cast<float>(t)});
    for (std::size_t r = 0; r < rows_.size(); ++r)
      rows_[r]->SetLocalRotation(EulerToQuat({0, std::sin(time * 3.0f + static_cast<float>(r)) * 25.0f, 0}));
  }

  // A target's cubes turn into falling bodies, as a hit target sheds them.
  void Shed(int target) {
    const std::size_t perTarget = static_cast<std::size_t>(kRows * kCubesPerRow);
    for (std::size_t i = perTarget * static_cast<std::size_t>(target);
         i < perTarget * static_cast<std::size_t>(target + 1); ++i) {
      Cube& cube = cubes_[i];
      cube.object->GetComponent<BoxCollider>()->SetEnabled(true);
      if (!cube.body) {
        cube.body = cube.object->AddComponent<Rigidbody>();
        continue;
      }
      cube.body->SetVelocity(kVecZero);
      cube.body->SetAngularVelocity(kVecZero);
      cube.body->SetEnabled(true);
    }
  }

  // The frame's bullets look ahead for something to hit.
  void Cast() {
    RaycastHit hit;
    for (int i = 0; i < 8; ++i)
      Physics::Raycast({-2.0f + 0.5f * static_cast<float>(i), 1.5f, 0}, kVecForward, hit, 60.0f);
  }

  // Cubes that reached the ground go back to the pool.
  void Land() {
    for (Cube& cube : cubes_)
      if (cube.body && cube.body->enabled() && cube.object->transform()->position().y < 0.2f) Recycle(cube);
  }

  static void Recycle(Cube& cube) {
    cube.object->GetComponent<BoxCollider>()->SetEnabled(false);
    if (cube.body) cube.body->SetEnabled(false);
    cube.object->transform()->SetLocalPosition(cube.slot);
    cube.object->transform()->SetLocalRotation(kQuatIdentity);
  }

  std::unique_ptr<Runtime> runtime_;
  GameObject* player_;
  std::vector<Transform*> targets_;
  std::vector<Transform*> rows_;
  std::vector<Cube> cubes_;
};

// Each repetition plays the sequence once; the worst frame is the median repetition's, so one
// disturbance from the machine does not decide it.
void BM_PeakOfALevel(benchmark::State& state) {
  PeakScene scene;
  scene.Play();  // warms the pool: bodies are made on the first fall
  std::vector<double> worst;
  double total = 0.0;
  std::size_t frames = 0;
  for (auto _ : state) {
    const std::vector<double> times = scene.Play();
    double sum = 0.0;
    for (double t : times) sum += t;
    total += sum;
    frames += times.size();
    worst.push_back(*std::max_element(times.begin(), times.end()));
    state.SetIterationTime(sum);
  }
  std::sort(worst.begin(), worst.end());
  state.counters["worst_frame_us"] = worst[worst.size() / 2] * 1e6;
  state.counters["mean_frame_us"] = total / static_cast<double>(frames) * 1e6;
}
BENCHMARK(BM_PeakOfALevel)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
