// The floor under our physics step: the game's worst physics scenes stepped by our layer and, in
// the same run, by a stock Bullet world set up alike (the same boxes, friction and sleeping
// thresholds, static ground, Bullet's group and mask filter so cubes never pair with cubes).
// Counters give each one's thread CPU time per step and the ratio ours / stock (1 or less: our
// layer costs no more than plain Bullet).
//
// Scenes: a boss's landing mass (1 700 cubes shed a dozen a step from a body high above the
// road, falling and landing), the boss's cubes at rest on the road (1 300), and a late level's
// wave (3 800 cubes falling at once).

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <ctime>
#include <memory>
#include <vector>

#include "bench/physics/StockWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vec3;

constexpr float kStep = 0.02f;
constexpr float kCube = 0.12f;  // the shipped cubes' size
constexpr int kPixelLayer = 8;
constexpr int kGroundLayer = 9;

struct Scene {
  const char* name;
  int cubes;
  int shedPerStep;  // 0: all at once
  int steps;
  bool resting;  // placed on the road instead of above it
};

constexpr Scene kScenes[] = {
    {"boss_landing_mass", 1700, 12, 200, false},
    {"boss_cubes_resting", 1300, 0, 100, true},
    {"late_level_wave", 3800, 0, 60, false},
};

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Where each cube starts: a boss-sized cloud high above the road, or lying on it.
std::vector<Vec3> Starts(const Scene& scene) {
  engine::Random random(3);
  std::vector<Vec3> starts;
  for (int i = 0; i < scene.cubes; ++i) {
    if (scene.resting) starts.push_back({random.Range(-4.0f, 4.0f), kCube * 0.5f, random.Range(0.0f, 8.0f)});
    else if (scene.shedPerStep > 0)
      starts.push_back({random.Range(-1.5f, 1.5f), random.Range(5.0f, 9.0f), random.Range(-1.0f, 1.0f)});
    else starts.push_back({random.Range(-4.0f, 4.0f), random.Range(1.0f, 6.0f), random.Range(0.0f, 30.0f)});
  }
  return starts;
}

// How many cubes fall at step `s`.
int Falling(const Scene& scene, int s) {
  return scene.shedPerStep > 0 ? std::min(scene.cubes, scene.shedPerStep * (s + 1)) : scene.cubes;
}

double StepOurs(const Scene& scene, const std::vector<Vec3>& starts) {
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;  // the shipped layer matrix: cubes never meet cubes
  options.storeSettings = false;
  engine::Runtime runtime(options);
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->SetLayer(kGroundLayer);
  ground->transform()->SetPosition({0, -0.5f, 15});
  ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 60});
  std::vector<engine::GameObject*> cubes;
  for (const Vec3& p : starts) {
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    cube->SetLayer(kPixelLayer);
    cube->transform()->SetPosition(p);
    cube->transform()->SetLocalScale(Vec3(kCube));
    cube->AddComponent<engine::BoxCollider>()->SetEnabled(false);
    cube->AddComponent<engine::Rigidbody>()->SetEnabled(false);
    cubes.push_back(cube);
  }
  engine::PhysicsWorld& world = runtime.Module<engine::PhysicsWorld>();
  world.Reserve(starts.size() + 8, starts.size() + 8);
  world.Sync();
  int shed = 0;
  double seconds = 0.0;
  for (int s = 0; s < scene.steps; ++s) {
    const double started = ThreadSeconds();
    for (const int falling = Falling(scene, s); shed < falling; ++shed) {
      cubes[static_cast<std::size_t>(shed)]->GetComponent<engine::BoxCollider>()->SetEnabled(true);
      cubes[static_cast<std::size_t>(shed)]->GetComponent<engine::Rigidbody>()->SetEnabled(true);
    }
    world.FixedStep(kStep);
    seconds += ThreadSeconds() - started;
  }
  return seconds;
}

double StepStock(const Scene& scene, const std::vector<Vec3>& starts) {
  StockWorld stock(btVector3(10, 0.5f, 30), btVector3(0, -0.5f, 15), kCube, 1 << kGroundLayer, 1 << kPixelLayer);
  for (const Vec3& p : starts) stock.MakeCube(p);
  int shed = 0;
  double seconds = 0.0;
  for (int s = 0; s < scene.steps; ++s) {
    const double started = ThreadSeconds();
    for (const int falling = Falling(scene, s); shed < falling; ++shed)
      stock.world.addRigidBody(stock.cubes[static_cast<std::size_t>(shed)].get(), 1 << kPixelLayer, 1 << kGroundLayer);
    stock.world.stepSimulation(kStep, 0, kStep);
    seconds += ThreadSeconds() - started;
  }
  return seconds;
}

void BM_FloorOfTheWorstScenes(benchmark::State& state) {
  const Scene& scene = kScenes[state.range(0)];
  const std::vector<Vec3> starts = Starts(scene);
  double ours = 0.0, stock = 0.0;
  for (auto _ : state) {
    const double oursNow = StepOurs(scene, starts);
    stock += StepStock(scene, starts);
    ours += oursNow;
    state.SetIterationTime(oursNow);
  }
  const double steps = static_cast<double>(state.iterations()) * scene.steps;
  state.SetLabel(scene.name);
  state.counters["our_step_ms"] = ours / steps * 1e3;
  state.counters["stock_step_ms"] = stock / steps * 1e3;
  state.counters["ratio"] = ours / stock;
}
BENCHMARK(BM_FloorOfTheWorstScenes)
    ->ArgName("scene")
    ->DenseRange(0, 2)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
