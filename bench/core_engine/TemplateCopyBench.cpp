// Copying a template of 100 game objects, each with a described component whose references point
// inside the template, as Instantiate does for every spawned enemy or bullet.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/AllocationCounter.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateBuilder.h"

namespace {

using namespace engine;

// The component each node of the template carries. The names passed to Field are the same keys
// that Node writes under its component, so a field added here needs its key there as well to be
// filled from the template.
class BenchPart : public MonoBehaviour {
public:
  int weight = 0;
  Vec3 offset{0.0f};
  Ref<Transform> anchor;
  Ref<BenchPart> peer;
  std::vector<float> samples;

  void Describe(FieldVisitor& v) override {
    Field(v, "weight", weight);
    Field(v, "offset", offset);
    Field(v, "anchor", anchor);
    Field(v, "peer", peer);
    Field(v, "samples", samples);
  }
};

// Builds the JSON for one object. `peerPath` is spelled from the template root and not from the
// node itself: a part of Unit3 names its unit as "Unit3", and the unit names its first part as
// "Unit3/Part0".
nlohmann::json Node(const std::string& name, int weight, const std::string& peerPath) {
  return {{"name", name},
          {"transform", {{"position", {weight, 0, 1}}}},
          {"components",
           {{{"type", "BenchPart"},
             {"weight", weight},
             {"offset", {1, 2, 3}},
             {"anchor", {{"path", ""}}},
             {"peer", {{"path", peerPath}}},
             {"samples", {0.5, 1.5, 2.5}}}}}};
}

// A root, 9 units and 10 parts under each: 100 objects.
nlohmann::json HundredObjectTemplate() {
  nlohmann::json root = Node("Squad", 0, "Unit8/Part9");
  for (int u = 0; u < 9; ++u) {
    const std::string unit = "Unit" + std::to_string(u);
    nlohmann::json unitNode = Node(unit, u, unit + "/Part0");
    // Every part points up at its unit while the unit points down at Part0, so each unit holds a
    // reference cycle. The first push_back turns the missing "children" entry into an array.
    for (int p = 0; p < 10; ++p) unitNode["children"].push_back(Node("Part" + std::to_string(p), p, unit));
    // This stores a copy of the unit, so its parts have to be in place by now.
    root["children"].push_back(unitNode);
  }
  return root;
}

void BM_CopyHundredObjectTemplate(benchmark::State& state) {
  RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  Runtime runtime(options);
  // The template names its component by this string, so the class is registered before the build.
  ClassRegistry::Instance().Register<BenchPart>("BenchPart");

  GameObject* asset = nullptr;
  {
    World::BuildScope scope(runtime.world());
    TemplateBuilder builder(runtime.world(), "HundredObjectTemplate", true);
    asset = builder.Build(HundredObjectTemplate(), nullptr, "");
    // References are resolved in a second pass, once the whole tree exists: the root's peer is
    // Unit8/Part9, the last object in the template.
    if (asset) builder.ResolveReferences(asset->transform());
    if (!asset || builder.errors() > 0) {
      state.SkipWithError("the template did not build cleanly");
      return;
    }
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const heap::AllocationScope scope;
    GameObject* copy = Instantiate(asset);
    // Read straight after the copy, so the allocations of the teardown below are not counted.
    allocations += scope.Count();
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    // Each copy is destroyed with the clock paused, which keeps the world the same size for every
    // iteration.
    Object::DestroyImmediate(copy);
    runtime.world().EndFrame(0.0);
    state.ResumeTiming();
  }
  const double copies = static_cast<double>(state.iterations());
  // A rate: 100 objects per copy, divided by the measured time. The 100 has to follow the size of
  // HundredObjectTemplate.
  state.counters["objects"] = benchmark::Counter(100.0 * copies, benchmark::Counter::kIsRate);
  state.counters["allocs_per_copy"] = static_cast<double>(allocations) / copies;
}
BENCHMARK(BM_CopyHundredObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
