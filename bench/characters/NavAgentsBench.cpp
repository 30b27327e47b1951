// 200 navigation-mesh agents walking the characters demo: the demo scene (its own characters
// included) with 200 more agents, each sent on to a fresh point of the ground, drawn from the
// random source, whenever it arrives. A whole frame is timed, reported per agent.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/registry/GameClasses.h"

namespace {

constexpr int kAgents = 200;

engine::Vec3 RandomPoint(engine::Random& random) {
  // The near ground (the far ground lies beyond the gap, reached by the jump link).
  return {random.Range(-7.5f, 7.5f), 0.0f, random.Range(-2.5f, 3.5f)};
}

void BM_AgentsWalkingTheDemo(benchmark::State& state) {
  RegisterGameClasses();
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  engine::Runtime runtime(options);
  engine::Scenes::LoadBuildList();
  engine::Scenes::LoadSceneNow(engine::Scenes::BuildIndexOf("Demo/Characters"));
  runtime.Run(2);  // the mesh is built at the scene's start
  engine::Random random(7);
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Walker");
    go->transform()->SetPosition(RandomPoint(random));
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(random.Range(1.5f, 6.0f));
    agents.push_back(agent);
  }
  runtime.Run(1);
  for (auto* agent : agents) agent->SetDestination(RandomPoint(random));
  for (auto _ : state) {
    for (auto* agent : agents)
      if (!agent->pathPending() && agent->remainingDistance() == 0.0f) agent->SetDestination(RandomPoint(random));
    runtime.Step();
  }
  state.SetItemsProcessed(state.iterations() * kAgents);
  // Seconds of frame per agent.
  state.counters["per_agent"] = benchmark::Counter(static_cast<double>(state.iterations()) * kAgents,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AgentsWalkingTheDemo)->Unit(benchmark::kMicrosecond);

}  // namespace
