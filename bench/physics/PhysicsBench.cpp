// The physics layer's cost: a step of 500 falling cubes against the same scene in plain Bullet,
// and batches of ray casts against 1 000 colliders.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/physics/StockWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vec3;
using Clock = std::chrono::steady_clock;

// CubePosition puts 100 cubes in a layer, so 500 cubes make five full layers in both scenes.
constexpr int kCubes = 500;
constexpr int kSteps = 150;  // three seconds: the cubes fall, land and settle
constexpr float kStep = 0.02f;

// Both scenes place their cubes through this function, so they start alike. Cube 237 has column 7,
// row 3 and layer 2, which gives (2.4, 4.0, -2.4). The lowest layer is centred at y = 1, so unit
// cubes there start half a unit above the ground.
Vec3 CubePosition(int i) {
  // A 10 × 10 grid of columns, five cubes high, a little apart.
  return {static_cast<float>(i % 10) * 1.2f - 6.0f, 1.0f + static_cast<float>(i / 100) * 1.5f,
          static_cast<float>((i / 10) % 10) * 1.2f - 6.0f};
}

std::unique_ptr<engine::Runtime> MakeRuntime() {
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return std::make_unique<engine::Runtime>(options);
}

// Only the stepping loop is on the clock; creating the runtime, the objects and the colliders is
// left out of the returned seconds.
double StepOurScene() {
  auto runtime = MakeRuntime();
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  // Centred at y = -0.5 and one unit thick, the ground has its top face at y = 0.
  ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
  for (int i = 0; i < kCubes; ++i) {
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    cube->transform()->SetPosition(CubePosition(i));
    cube->AddComponent<engine::BoxCollider>();
    cube->AddComponent<engine::Rigidbody>();
  }
  engine::PhysicsWorld& world = runtime->Module<engine::PhysicsWorld>();
  // Called before the clock starts, so the work it does on the new objects is not charged to the
  // first step.
  world.Sync();
  const auto start = Clock::now();
  for (int s = 0; s < kSteps; ++s) world.FixedStep(kStep);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The same scene set up the way our layer sets up Bullet (same solver, thresholds and friction).
double StepPlainBullet() {
  StockWorld stock(btVector3(30, 0.5f, 30), btVector3(0, -0.5f, 0), 1.0f);
  for (int i = 0; i < kCubes; ++i) stock.world.addRigidBody(stock.MakeCube(CubePosition(i)));
  const auto start = Clock::now();
  for (int s = 0; s < kSteps; ++s) stock.world.stepSimulation(kStep, 0, kStep);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Time of 150 steps with our layer; counters give the time per step of each and our overhead ratio.
void BM_FallingCubesStep(benchmark::State& state) {
  double ours = 0.0;
  double plain = 0.0;
  for (auto _ : state) {
    const double oursNow = StepOurScene();
    const double plainNow = StepPlainBullet();
    ours += oursNow;
    plain += plainNow;
    // Only our time becomes the iteration time; the plain Bullet run shows up in the counters
    // alone.
    state.SetIterationTime(oursNow);
  }
  // Each iteration runs kSteps steps, so 4 iterations count as 600 steps.
  const double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["our_step_us"] = ours / steps * 1e6;
  state.counters["bullet_step_us"] = plain / steps * 1e6;
  state.counters["overhead_ratio"] = ours / plain;
}
BENCHMARK(BM_FallingCubesStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1 000 static boxes scattered over a 100 × 100 area; rays cast down onto it.
class RayScene {
public:
  RayScene() : runtime_(MakeRuntime()) {
    engine::Random random(7);
    for (int i = 0; i < 1000; ++i) {
      engine::GameObject* box = engine::GameObject::Create("Box");
      box->SetLayer(i % 4);
      box->transform()->SetPosition(
          {random.Range(-50.0f, 50.0f), random.Range(0.0f, 5.0f), random.Range(-50.0f, 50.0f)});
      box->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    }
    for (int i = 0; i < 1000; ++i)
      origins_.push_back({random.Range(-50.0f, 50.0f), 20.0f, random.Range(-50.0f, 50.0f)});
    bullet_ = engine::GameObject::Create("Bullet");  // moves between casts, as flying bullets do
  }

  int Cast(bool moveBetween) {
    int hits = 0;
    engine::RaycastHit hit;
    for (const Vec3& origin : origins_) {
      if (moveBetween) bullet_->transform()->Translate({0, 0, 0.01f});
      // The mask has bits 0 and 2 set, which selects layers 0 and 2, half of the boxes. A hit adds
      // one to the count.
      hits += engine::Physics::Raycast(origin, engine::kVecDown, hit, 30.0f, 0b0101);
    }
    return hits;
  }

private:
  std::unique_ptr<engine::Runtime> runtime_;
  std::vector<Vec3> origins_;
  engine::GameObject* bullet_;
};

void BM_ThousandRays(benchmark::State& state) {
  RayScene scene;
  const bool moveBetween = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(scene.Cast(moveBetween));
  // The factor must match the number of origins, since one Cast fires one ray from each.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandRays)->ArgName("transform_moved_between_rays")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
