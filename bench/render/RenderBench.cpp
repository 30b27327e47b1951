// Frame cost of a busy level in a real window: thousands of cubes sharing a mesh in a few colours,
// bullets of their own mesh, the road and its ground, 600 particles, and every window's worth of
// images and texts over them. Counters give the draw calls per frame (the target: under 100, whatever the number
// of cubes). Run on a display or under tests/window/with-xvfb (Mesa's software rasteriser there:
// a floor, not the phone).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Window.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// A unit cube with a normal per face: 24 vertices, 12 triangles.
std::unique_ptr<Mesh> CubeMesh() {
  auto mesh = std::make_unique<Mesh>();
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3 n : normals) {
    // u may be any axis at right angles to n. The y faces take x and the others take y, so the
    // cross product below is never zero.
    const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    // With v = n × u, u × v points back along n, so the corners run the same way round on all six
    // faces as seen from outside. Swapping the operands would turn every triangle over.
    const Vec3 v = glm::cross(n, u);
    // Read before this face adds its four vertices, so it is 0, 4, 8 and so on up to 20.
    const int base = mesh->vertexCount();
    for (const Vec2 c : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
      // For n = (1,0,0), u is (0,1,0) and v is (0,0,1), so the corner (-1,-1) lands at (0.5, -0.5,
      // -0.5).
      mesh->vertices.push_back(0.5f * (n + c.x * u + c.y * v));
      mesh->normals.push_back(n);
    }
    mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh->RecalculateBounds();
  return mesh;
}

// A small eight-faced bullet.
std::unique_ptr<Mesh> BulletMesh() {
  auto mesh = std::make_unique<Mesh>();
  mesh->vertices = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};
  // Each triangle takes one vertex from each axis, wound the same way as the cube's faces.
  mesh->triangles = {0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5};
  mesh->RecalculateBounds();
  return mesh;
}

// Owns the window, the runtime and the scene's meshes and materials. If no window opens, the
// constructor stops with error_ set and runtime_ and renderer_ null, so callers must check error()
// before Frame() or stats().
class BusyLevel {
public:
  explicit BusyLevel(int cubes) {
    std::string why;
    window_ = Window::Open({}, why);
    if (!window_) {
      error_ = "no window: " + why;
      return;
    }
    RuntimeOptions options;
    options.storeSettings = false;
    options.dataDir = std::filesystem::temp_directory_path() / "pixelway-render-bench";
    options.screenWidth = window_->width();
    options.screenHeight = window_->height();
    runtime_ = std::make_unique<Runtime>(options);
    renderer_ = &runtime_->Module<GlRenderer>();
    renderer_->Attach(*window_);
    Build(cubes);
    // One frame runs here, so first-frame work stays out of the timed loop.
    runtime_->Step();
  }
  const std::string& error() const { return error_; }
  void Frame() { runtime_->Step(); }
  const RenderStats& stats() const { return renderer_->stats(); }

private:
  // The vector holds pointers, so a returned Material stays where it is when materials_ grows.
  Material* NewMaterial(Color c) {
    materials_.push_back(std::make_unique<Material>());
    materials_.back()->SetColor(c);
    return materials_.back().get();
  }
  void Place(const char* name, Mesh* mesh, Material* material, Vec3 position, Vec3 scale, int layer = 0) {
    GameObject* go = World::Current()->CreateGameObject(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  // Anchors are fractions of the parent, and a zero size delta makes the rectangle fill exactly
  // that span. The cast relies on the true flag giving the object a RectTransform.
  RectTransform* Rect(RectTransform* parent, Vec2 min, Vec2 max) {
    GameObject* go = World::Current()->CreateGameObject("UI", true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetParent(parent, false);
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetSizeDelta({0, 0});
    return rt;
  }
  // Needs the runtime to exist already, since everything is created in World::Current().
  void Build(int cubes) {
    World& world = *World::Current();
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform()->SetPosition({0, 8, -10});
    cam->transform()->SetEulerAngles({30, 0, 0});
    cam->AddComponent<Camera>();
    GameObject* light = world.CreateGameObject("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    light->AddComponent<Light>();

    cube_ = CubeMesh();
    bullet_ = BulletMesh();
    // The ground's top is at -0.1 + 0.1 = 0, and the road's slab spans 0 to 0.02, so their top
    // faces never share a plane.
    Place("Ground", cube_.get(), NewMaterial({0.35f, 0.55f, 0.35f, 1}), {0, -0.1f, 40}, {40, 0.2f, 120});
    Place("Road", cube_.get(), NewMaterial({0.25f, 0.25f, 0.28f, 1}), {0, 0.01f, 40}, {6, 0.02f, 120});
    const Color palette[6] = {Color::red, Color::green, Color::blue, Color::yellow, Color::cyan, Color::magenta};
    Material* colours[6];
    // One material per colour, shared by every cube of that colour, rather than one per cube.
    for (int i = 0; i < 6; ++i) colours[i] = NewMaterial(palette[i]);
    // Cubes fill slabs 20 wide and 25 high, 500 to a slab, going back in z. Cube 1234 has column
    // 14, row 11 and slab 2, so it sits at (1.0, 2.875, 5.5).
    for (int i = 0; i < cubes; ++i)
      Place("Pixel", cube_.get(), colours[i % 6],
            {-2.5f + 0.25f * static_cast<float>(i % 20), 0.125f + 0.25f * static_cast<float>((i / 20) % 25),
             5.0f + 0.25f * static_cast<float>(i / 500)},
            Vec3(0.24f), 8);
    Material* bulletColour = NewMaterial({1.0f, 0.9f, 0.3f, 1});
    for (int i = 0; i < 200; ++i)
      Place("Bullet", bullet_.get(), bulletColour,
            {-1.0f + 0.1f * static_cast<float>(i % 20), 0.5f, 1.0f + 0.3f * static_cast<float>(i / 20)}, Vec3(0.15f),
            7);

    // Three effects of 200 particles each, over the cubes.
    for (int e = 0; e < 3; ++e) {
      GameObject* effect = world.CreateGameObject("Effect");
      effect->transform()->SetPosition({-1.5f + 1.5f * static_cast<float>(e), 1.0f, 6.0f});
      auto* particles = effect->AddComponent<ParticleSystem>();
      // Only the Emit call below makes particles, and the long lifetime keeps all 200 alive
      // through the timed frames.
      particles->main.playOnAwake = false;
      particles->main.startLifetime = 1000.0f;
      particles->main.startSpeed = 1.0f;
      particles->main.startSize = 0.2f;
      particles->main.startColor = palette[e];
      particles->Emit(200);
    }

    // Every window open at once: ten panels of ten images and five texts each.
    GameObject* root = world.CreateGameObject("[UI]", true);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    auto* canvas = static_cast<RectTransform*>(root->transform());
    for (int p = 0; p < 10; ++p) {
      const float y = 0.1f * static_cast<float>(p);
      // Each panel is 0.09 high in a step of 0.1, which leaves a thin gap: panel 3 spans 0.3 to
      // 0.39.
      RectTransform* panel = Rect(canvas, {0.05f, y}, {0.95f, y + 0.09f});
      panel->gameObject()->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.2f, 0.5f});
      // Nine here, because the panel's own background is the tenth image.
      for (int i = 0; i < 9; ++i) {
        const float x = 0.11f * static_cast<float>(i);
        Rect(panel, {x, 0.1f}, {x + 0.1f, 0.5f})->gameObject()->AddComponent<Image>()->SetColor(palette[i % 6]);
      }
      for (int t = 0; t < 5; ++t) {
        const float x = 0.2f * static_cast<float>(t);
        auto* text = Rect(panel, {x, 0.5f}, {x + 0.2f, 1.0f})->gameObject()->AddComponent<Text>();
        // Every label differs, so no two texts share a string: panel 3, text 2 reads "x302".
        text->SetText("x" + std::to_string(100 * p + t));
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleCenter);
      }
    }
  }

  // Members are destroyed in reverse order, so the window outlives the runtime whose renderer is
  // attached to it.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Runtime> runtime_;
  GlRenderer* renderer_ = nullptr;
  std::unique_ptr<Mesh> cube_, bullet_;
  std::vector<std::unique_ptr<Material>> materials_;
  std::string error_;
};

void BM_BusyLevelFrame(benchmark::State& state) {
  BusyLevel level(static_cast<int>(state.range(0)));
  if (!level.error().empty()) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  for (auto _ : state) level.Frame();
  // These are the figures of the last frame, not an average over the run.
  const RenderStats& s = level.stats();
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["meshBatches"] = s.meshBatches;
  state.counters["uiBatches"] = s.uiBatches;
  state.counters["meshInstances"] = s.meshInstances;
  state.counters["uiQuads"] = s.uiQuads;
}
// Wall time is measured because time spent waiting or in driver threads would not show in the main
// thread's CPU time.
BENCHMARK(BM_BusyLevelFrame)->Arg(500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
