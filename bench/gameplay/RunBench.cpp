// The run's per-frame cost: 200 live bullets (one ray each per frame) against 50 targets, either
// flying between them or hitting them, and 2 000 live cubes resting on the road; with the heap
// allocations of a frame once warm.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Extend.h"
#include "game/core/UpdateManager.h"
#include "game/effects/FXManager.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/gameplay/Bullet.h"
#include "game/gameplay/Gun.h"
#include "game/gameplay/GunBehaviour.h"
#include "game/gameplay/Player.h"
#include "game/resources/ObjectPool.h"
#include "game/pixels/PixelPiece.h"
#include "game/registry/GameClasses.h"
#include "game/ui/windows/VibratorManager.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kBullets = 200;
constexpr int kTargets = 50;
constexpr int kBulletFrames = 60;  // a bullet's life in frames

std::unique_ptr<engine::Runtime> MakeRun() {
  RegisterGameClasses();
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  auto runtime = std::make_unique<engine::Runtime>(options);
  UpdateManager::Instance();
  VibratorManager::SetVibratorEnable(false);  // the stand-in's debug line is not the game's cost
  Extend::Instantiate(engine::Resources::LoadTemplate("Prefabs/FXManager"));
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(9);
  ground->transform()->SetPosition({0, -0.5f, 50});
  ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 200});
  return runtime;
}

// A player with a gun, so hits read the damage in force.
void PlacePlayer() {
  GameObject* go = GameObject::Create("Player");
  go->SetActive(false);
  GameObject* gun = GameObject::Create("Gun");
  gun->transform()->SetParent(go->transform());
  gun->AddComponent<Gun>()->damage = 1.0f;
  go->AddComponent<GunBehaviour>();
  go->AddComponent<Player>();
  go->SetActive(true);
}

// 50 money blocks in 10 lanes 2 units apart, 5 rows deep, that never die.
void PlaceTargets() {
  GameObject* asset = engine::Resources::LoadTemplate("Prefabs/MoneyBlock");
  for (int i = 0; i < kTargets; ++i) {
    GameObject* go = Extend::Instantiate(asset);
    go->transform()->SetPosition(
        {static_cast<float>(i % 10) * 2.0f - 9.0f, 0.0f, 20.0f + static_cast<float>(i / 10) * 8.0f});
    auto* block = go->GetComponent<AttackMoneyItem>();
    block->collider->SetSize({0.8f, 2.0f, 0.5f});
    block->hp = 1e9f;
    block->ResetHp(1);
  }
}

// Keeps 200 bullets alive: every frame a new lane of bullets, each living 60 frames. `offset` 0
// flies through the target lanes, 1 between them.
void Fire(int frame, float offset) {
  const int perFrame = kBullets / kBulletFrames + (frame % kBulletFrames < kBullets % kBulletFrames ? 1 : 0);
  for (int i = 0; i < perFrame; ++i) {
    const float x = static_cast<float>((frame * 7 + i) % 10) * 2.0f - 9.0f + offset;
    if (Bullet* bullet = Bullet::Create({x, 1.0f, 0.0f}, engine::kQuatIdentity))
      bullet->Shoot(static_cast<float>(kBulletFrames) / 60.0f - 0.001f, 40.0f);
  }
}

void RunBullets(benchmark::State& state, float offset) {
  auto runtime = MakeRun();
  PlacePlayer();
  PlaceTargets();
  int frame = 0;
  for (; frame < 240; ++frame) {  // warm: pools, caches, contacts
    Fire(frame, offset);
    runtime->Step();
  }
  const heap::AllocationScope allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    Fire(frame++, offset);
    runtime->Step();
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}

void BM_Frame_200BulletsBetween50Targets(benchmark::State& state) { RunBullets(state, 1.0f); }
void BM_Frame_200BulletsHitting50Targets(benchmark::State& state) { RunBullets(state, 0.0f); }

void BM_Frame_2000RestingCubes(benchmark::State& state) {
  auto runtime = MakeRun();
  for (int i = 0; i < 2000; ++i) {
    // Through the pool directly: the cube manager keeps its record from the first run of the program.
    PixelPiece* piece = ORLEQ::Manager::ObjectPool::Instance().Instantiate<PixelPiece>("Prefabs/PixelPiece");
    piece->transform()->SetPosition({static_cast<float>(i % 40) * 0.5f - 10.0f,
                                     0.5f + static_cast<float>(i / 1600) * 0.6f,
                                     static_cast<float>((i / 40) % 40) * 0.5f + 10.0f});
    piece->EnablePhysics(true);
  }
  for (int i = 0; i < 240; ++i) runtime->Step();  // they land and settle
  const heap::AllocationScope allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    runtime->Step();
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_Frame_200BulletsBetween50Targets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_200BulletsHitting50Targets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_2000RestingCubes)->Unit(benchmark::kMicrosecond);
