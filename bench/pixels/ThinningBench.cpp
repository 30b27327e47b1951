// Thinning 20 000 blocks: the literal pairwise passes against the grid, on the same cloud — a
// model's surface as the conversion leaves it (blocks along a sphere, some within the distance).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "game/pixels/PixelThinning.h"
#include "tests/support/LiteralThinning.h"

namespace {

constexpr float kDistance = 0.06f;

const std::vector<engine::Vec3>& Cloud(int n) {
  static std::vector<engine::Vec3> points;
  if (static_cast<int>(points.size()) == n) return points;
  engine::Random random(42);
  points.clear();
  for (int i = 0; i < n; ++i) points.push_back(random.OnUnitSphere() * 2.0f);
  return points;
}

void BM_ThinningLiteral(benchmark::State& state) {
  const std::vector<engine::Vec3>& points = Cloud(static_cast<int>(state.range(0)));
  std::size_t kept = 0;
  for (auto _ : state) kept = engine::test::LiteralSurvivors(points, kDistance).size();
  state.counters["kept"] = static_cast<double>(kept);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThinningLiteral)->Arg(20'000)->Unit(benchmark::kMillisecond);

void BM_ThinningGrid(benchmark::State& state) {
  const std::vector<engine::Vec3>& points = Cloud(static_cast<int>(state.range(0)));
  std::size_t kept = 0;
  for (auto _ : state) kept = PixelThinning::Survivors(points, kDistance).size();
  state.counters["kept"] = static_cast<double>(kept);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThinningGrid)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
