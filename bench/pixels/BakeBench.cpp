// A whole bake of a 5 000-triangle textured model: import, conversion, thinning, recording and
// writing the part-model record, as `pixelway bake` does it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "app/PartModelWriter.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/render/ModelImporter.h"
#include "game/core/Extend.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelCreator.h"
#include "game/pixels/PixelCreatorConfig.h"
#include "game/registry/GameClasses.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/TempDir.h"

namespace {

// A wavy 50 × 50 grid of quads (5 000 triangles), two units wide, with a 64 × 64 texture.
void WriteModel(const std::filesystem::path& folder) {
  std::vector<engine::test::Rgba> pixels;
  // Red grows with x and green with y; the largest value is 63 * 4 = 252, so the casts to a byte
  // lose nothing.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      pixels.push_back({static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 128, 255});
  engine::test::WritePng(folder / "skin.png", 64, 64, pixels);
  // The files find each other by bare name, grid.obj to grid.mtl to skin.png, so all three go into
  // one folder, and `Skin` must match the usemtl line below.
  engine::test::WriteText(folder / "grid.mtl", "newmtl Skin\nKd 1 1 1\nmap_Kd skin.png\n");
  std::string obj = "mtllib grid.mtl\no Grid\n";
  constexpr int n = 50;
  // Both bounds are inclusive: 50 quads a side need 51 × 51 = 2601 vertices.
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
      obj +=
          fmt::format("v {} {} {}\nvt {} {}\n", 2 * u - 1, 0.3f * std::sin(6 * u) * std::cos(5 * v), 2 * v - 1, u, v);
    }
  obj += "usemtl Skin\n";
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // OBJ indices start at 1 and a row holds n + 1 = 51 vertices. The first quad is 1, 2, 53,
      // 52, in order round its edge; the last has c = 2549 + 52 = 2601, the final vertex. Each
      // vertex wrote one v and one vt, so one index serves both.
      const int a = j * (n + 1) + i + 1, b = a + 1, c = a + n + 2, d = a + n + 1;
      obj += fmt::format("f {0}/{0} {1}/{1} {2}/{2} {3}/{3}\n", a, b, c, d);
    }
  engine::test::WriteText(folder / "grid.obj", obj);
}

void BM_BakeOf5000Triangles(benchmark::State& state) {
  engine::test::TempDir dir;
  WriteModel(dir.path());
  RegisterGameClasses();
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  std::size_t blocks = 0;
  for (auto _ : state) {
    // A fresh runtime each pass, so its start and teardown are part of the measured time.
    engine::Runtime runtime(options);
    const PixelCreatorConfig* config = Extend::Load<PixelCreatorConfig>("Rule/PixelCreatorConfig");
    const engine::GameObject* source = engine::ModelImporter::LoadFile(dir.path() / "grid.obj");
    PixelCreator* creator = engine::Instantiate(config->creator.get());
    creator->CopySettings(*config);
    creator->prefab = engine::Instantiate(source)->transform();
    // Takes no arguments: the settings and the prefab must be on the creator by now.
    creator->Create3DPixel();
    auto* tag = creator->gameObject()->AddComponent<PieceTag>();
    tag->SavePiecePositions();
    std::string error;
    WritePartModel(dir.path() / "Grid.json", tag->datas, error);
    // Assigned, not summed, so the counter shows the last pass's blocks.
    blocks = static_cast<std::size_t>(tag->datas.back().Count());
  }
  state.counters["blocks"] = static_cast<double>(blocks);
}
BENCHMARK(BM_BakeOf5000Triangles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
