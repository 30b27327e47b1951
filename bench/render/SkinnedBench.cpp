// Frame cost of skinned bodies in a real window: N shipped demo bodies, each waving an arm so its
// pose changes every frame, baked and uploaded by the mesh pass (one draw per body). Counters give
// the draws and the heap allocations per frame once warm; under Mesa's software rasteriser each
// draw allocates inside the driver, so the bake's own count is given headless (the target: none).
// Run on a display or under tests/window/with-xvfb (the software rasteriser there: a floor, not
// the phone).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/registry/GameClasses.h"

namespace {

using namespace engine;

class Crowd {
public:
  explicit Crowd(int bodies) {
    std::string why;
    window_ = Window::Open({}, why);
    if (!window_) {
      error_ = "no window: " + why;
      return;
    }
    RegisterGameClasses();
    RuntimeOptions options;
    options.contentDir = PIXELWAY_CONTENT_DIR;
    options.storeSettings = false;
    options.dataDir = std::filesystem::temp_directory_path() / "pixelway-skinned-bench";
    options.screenWidth = window_->width();
    options.screenHeight = window_->height();
    runtime_ = std::make_unique<Runtime>(options);
    renderer_ = &runtime_->Module<GlRenderer>();
    renderer_->Attach(*window_);
    Build(bodies);
    if (!error_.empty()) return;
    // Warm: every body's baked mesh and vertex buffer at its working size.
    for (int i = 0; i < 3; ++i) Frame();
  }
  const std::string& error() const { return error_; }
  void Frame() {
    ++frame_;
    for (std::size_t i = 0; i < arms_.size(); ++i)
      arms_[i]->SetLocalEulerAngles({0.0f, 0.0f, 90.0f + 60.0f * std::sin(0.1f * static_cast<float>(frame_ + i))});
    runtime_->Step();
  }
  const RenderStats& stats() const { return renderer_->stats(); }

private:
  void Build(int bodies) {
    World& world = *World::Current();
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(bodies))));
    const float span = static_cast<float>(side) * 0.8f;
    cam->transform()->SetPosition({0.0f, span * 0.9f + 2.0f, -span * 0.9f});
    cam->transform()->SetEulerAngles({45, 0, 0});
    cam->AddComponent<Camera>();
    GameObject* light = world.CreateGameObject("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    light->AddComponent<Light>();
    const GameObject* body = Resources::LoadTemplate("Demo/Characters/Body");
    if (!body) {
      error_ = "no Demo/Characters/Body under " PIXELWAY_CONTENT_DIR;
      return;
    }
    for (int i = 0; i < bodies; ++i) {
      GameObject* copy = Instantiate(body);
      copy->transform()->SetPosition({(static_cast<float>(i % side) - 0.5f * static_cast<float>(side)) * 0.8f, 0.0f,
                                      static_cast<float>(i / side) * 0.8f});
      arms_.push_back(copy->transform()->Find("Hips/Spine/Chest/RightUpperArm"));
    }
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<Runtime> runtime_;
  GlRenderer* renderer_ = nullptr;
  std::vector<Transform*> arms_;
  int frame_ = 0;
  std::string error_;
};

void BM_SkinnedBodiesFrame(benchmark::State& state) {
  const int bodies = static_cast<int>(state.range(0));
  Crowd crowd(bodies);
  if (!crowd.error().empty()) {
    state.SkipWithError(crowd.error().c_str());
    return;
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const heap::AllocationScope scope;
    crowd.Frame();
    allocations += scope.Count();
  }
  const RenderStats& s = crowd.stats();
  state.SetItemsProcessed(state.iterations() * bodies);
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["meshInstances"] = s.meshInstances;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
// The CPU half alone, headless: one body's pose baked into the same mesh again and again.
void BM_BakeBody(benchmark::State& state) {
  RegisterGameClasses();
  RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  options.dataDir = std::filesystem::temp_directory_path() / "pixelway-skinned-bench";
  Runtime runtime(options);
  GameObject* body = Instantiate(Resources::LoadTemplate("Demo/Characters/Body"));
  if (!body) {
    state.SkipWithError("no Demo/Characters/Body under " PIXELWAY_CONTENT_DIR);
    return;
  }
  auto* skin = body->transform()->Find("Mesh")->GetComponent<SkinnedMeshRenderer>();
  Transform* arm = body->transform()->Find("Hips/Spine/Chest/RightUpperArm");
  Mesh posed;
  skin->BakeMesh(posed);
  std::uint64_t allocations = 0;
  int frame = 0;
  for (auto _ : state) {
    arm->SetLocalEulerAngles({0.0f, 0.0f, 90.0f + 60.0f * std::sin(0.1f * static_cast<float>(++frame))});
    const heap::AllocationScope scope;
    skin->BakeMesh(posed);
    allocations += scope.Count();
    benchmark::DoNotOptimize(posed.vertices.data());
  }
  state.counters["vertices"] = posed.vertexCount();
  state.counters["allocs_per_bake"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BakeBody)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_SkinnedBodiesFrame)->Arg(1)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
