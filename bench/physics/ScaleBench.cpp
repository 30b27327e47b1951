// The physics layer at game scale: a ray among 1k to 16k static colliders after nothing, one
// transform, or one unrelated re-parent changed; rays from moving bullets among moving cubes; and
// the heap allocations of steps whose contacts change.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/AllocationCounter.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

std::unique_ptr<Runtime> MakeRuntime() {
  RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return std::make_unique<Runtime>(options);
}

// N static boxes over a square that grows with N (same density), grouped under parents of 16,
// plus a pool holder and a container to move an unrelated object between.
class CubeField {
public:
  explicit CubeField(int count) : runtime_(MakeRuntime()), half_(std::sqrt(static_cast<float>(count)) * 1.5f) {
    Random random(11);
    GameObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
      if (i % 16 == 0) group = GameObject::Create("Group");
      GameObject* box = GameObject::Create("Cube");
      box->transform()->SetParent(group->transform());
      box->transform()->SetPosition(
          {random.Range(-half_, half_), random.Range(0.0f, 2.0f), random.Range(-half_, half_)});
      box->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
      cubes_.push_back(box->transform());
    }
    pool_ = GameObject::Create("Pool")->transform();
    container_ = GameObject::Create("Container")->transform();
    pooled_ = GameObject::Create("Pooled")->transform();
    pooled_->SetParent(pool_);
    for (int i = 0; i < 256; ++i) origins_.push_back({random.Range(-half_, half_), 10.0f, random.Range(-half_, half_)});
    RaycastHit hit;
    Physics::Raycast(origins_[0], kVecDown, hit, 20.0f);
  }

  // One ray after: 0 nothing changed, 1 one cube moved, 2 an unrelated object re-parented.
  bool CastAfter(int change) {
    const std::size_t k = next_++ % origins_.size();
    if (change == 1) {
      Transform* t = cubes_[k % cubes_.size()];
      t->SetLocalPosition(t->localPosition() + Vec3(0.0f, (k & 1) ? 0.01f : -0.01f, 0.0f));
    } else if (change == 2) {
      pooled_->SetParent(pooled_->parent() == pool_ ? container_ : pool_);
    }
    RaycastHit hit;
    return Physics::Raycast(origins_[k], kVecDown, hit, 20.0f);
  }

  std::vector<Transform*>& cubes() { return cubes_; }
  float half() const { return half_; }

private:
  std::unique_ptr<Runtime> runtime_;
  float half_;
  std::vector<Transform*> cubes_;
  std::vector<Vec3> origins_;
  Transform* pool_;
  Transform* container_;
  Transform* pooled_;
  std::size_t next_ = 0;
};

void BM_RayAfterChange(benchmark::State& state) {
  CubeField field(static_cast<int>(state.range(0)));
  const int change = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(field.CastAfter(change));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayAfterChange)
    ->ArgNames({"colliders", "change"})
    ->ArgsProduct({{1000, 4000, 16000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// A frame of the run: 2 000 cubes of which 200 drift, 300 bullets that each move and cast a ray.
void BM_BulletsAmongMovingCubes(benchmark::State& state) {
  CubeField field(2000);
  Random random(5);
  std::vector<Transform*> bullets;
  for (int i = 0; i < 300; ++i) {
    Transform* b = GameObject::Create("Bullet")->transform();
    b->SetPosition({random.Range(-field.half(), field.half()), 0.5f, -field.half()});
    bullets.push_back(b);
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < 200; ++i) {
      Transform* t = field.cubes()[static_cast<std::size_t>((i * 10 + frame) % 2000)];
      t->Translate({0.0f, 0.0f, (frame & 1) ? 0.02f : -0.02f}, Space::World);
    }
    int hits = 0;
    for (Transform* b : bullets) {
      b->Translate({0.0f, 0.0f, 0.3f}, Space::World);
      if (b->position().z > field.half()) b->SetPosition({b->position().x, 0.5f, -field.half()});
      RaycastHit hit;
      hits += Physics::Raycast(b->position(), kVecForward, hit, 0.3f);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["rays"] =
      benchmark::Counter(300.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BulletsAmongMovingCubes)->Unit(benchmark::kMicrosecond);

// Hears contacts, so the messages are built and sent.
class ContactListener : public MonoBehaviour {
public:
  int heard = 0;

protected:
  void OnTriggerEnter(Collider*) override { ++heard; }
  void OnTriggerExit(Collider*) override { ++heard; }
  void OnCollisionEnter(const Collision&) override { ++heard; }
  void OnCollisionExit(const Collision&) override { ++heard; }
};

// Fixed steps in which contacts begin and end all the time: kinematic spheres sweep back and forth
// through a row of trigger boxes, and bouncing cubes hit the ground. Counts malloc calls per step.
void BM_ContactStepAllocations(benchmark::State& state) {
  auto runtime = MakeRuntime();
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
  ground->AddComponent<ContactListener>();
  for (int i = 0; i < 64; ++i) {
    GameObject* gate = GameObject::Create("Gate");
    gate->transform()->SetPosition({static_cast<float>(i) * 2.0f, 1.0f, 0.0f});
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    gate->AddComponent<ContactListener>();
  }
  std::vector<Transform*> sweepers;
  for (int i = 0; i < 16; ++i) {
    GameObject* s = GameObject::Create("Sweeper");
    s->transform()->SetPosition({static_cast<float>(i) * 8.0f, 1.0f, 0.0f});
    s->AddComponent<SphereCollider>();
    s->AddComponent<Rigidbody>()->SetIsKinematic(true);
    s->AddComponent<ContactListener>();
    sweepers.push_back(s->transform());
  }
  std::vector<Rigidbody*> bouncers;
  for (int i = 0; i < 32; ++i) {
    GameObject* c = GameObject::Create("Bouncer");
    c->transform()->SetPosition({static_cast<float>(i) * 2.0f, 0.6f, 10.0f});
    c->AddComponent<BoxCollider>();
    bouncers.push_back(c->AddComponent<Rigidbody>());
    c->AddComponent<ContactListener>();
  }
  PhysicsWorld& world = runtime->Module<PhysicsWorld>();
  int step = 0;
  auto advance = [&] {
    ++step;
    for (std::size_t i = 0; i < sweepers.size(); ++i)
      sweepers[i]->Translate({(step / 40) % 2 ? -0.1f : 0.1f, 0.0f, 0.0f}, Space::World);
    if (step % 25 == 0)
      for (Rigidbody* r : bouncers) r->AddForce({0.0f, 4.0f, 0.0f}, ForceMode::VelocityChange);
    world.FixedStep(0.02f);
  };
  for (int i = 0; i < 200; ++i) advance();  // warm: every list has grown to its working size
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const heap::AllocationScope scope;
    advance();
    allocations += scope.Count();
  }
  state.counters["mallocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ContactStepAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
