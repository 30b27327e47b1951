/*
 * Times two mesh operations on geometry generated in code: cutting a sphere in two and pressing
 * into a flat ground grid. The slice works on a bare mesh and needs no runtime. The deformation
 * needs a live runtime and an active object that carries the mesh filter, the collider and the
 * deformer. Both report the size of their mesh as a counter, so times at different arguments can
 * be set against it.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/mesh/MeshSlicer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "game/effects/MeshDeformer.h"
#include "game/registry/GameClasses.h"

namespace {

// Builds a sphere of radius 1 as rings + 1 rows of segments + 1 vertices, with positions and
// triangles only. Both counts must be above zero, as they are divisors.
std::unique_ptr<engine::Mesh> Sphere(int rings, int segments) {
  auto mesh = std::make_unique<engine::Mesh>();
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      const float theta = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
      // The modulo gives the last column the angle of the first, so the two sides of the seam have
      // exactly equal positions; the sine of a rounded full turn would leave a small gap.
      const float phi = 6.2831853f * static_cast<float>(s % segments) / static_cast<float>(segments);
      // The poles are written out exactly, so all vertices of a pole row coincide.
      mesh->vertices.push_back(r == 0       ? engine::Vec3(0, 1, 0)
                               : r == rings ? engine::Vec3(0, -1, 0)
                                            : engine::Vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                                           std::sin(theta) * std::sin(phi)));
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // The corners of one cell: a and b on this row, d and c below them on the next. With 32
      // segments, r = 1 and s = 0 give a = 33, b = 34, d = 66, c = 67.
      const int a = r * (segments + 1) + s, b = a + 1, d = a + segments + 1, c = d + 1;
      // At the top pole a and b are the same point, and at the bottom one c and d are, so the
      // triangle that would have no area is left out. 16 rings of 32 segments give 960 triangles.
      if (r != 0) mesh->triangles.insert(mesh->triangles.end(), {a, b, d});
      if (r != rings - 1) mesh->triangles.insert(mesh->triangles.end(), {b, c, d});
    }
  return mesh;
}

// A sphere of 2 × rings × segments triangles cut through its middle at a slant.
void BM_SliceSphere(benchmark::State& state) {
  const auto mesh = Sphere(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 2);
  for (auto _ : state) {
    // The mesh is const, so every iteration cuts the same sphere.
    auto hull = engine::MeshSlicer::Slice(*mesh, {0.1f, 0.05f, 0}, {0.2f, 1, 0.3f});
    benchmark::DoNotOptimize(hull);
  }
  state.counters["triangles"] = static_cast<double>(mesh->triangles.size() / 3);
}
BENCHMARK(BM_SliceSphere)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// One Deform step on a ground grid of n × n cells (the candidate list rebuilt every 2 s of it).
void BM_DeformGround(benchmark::State& state) {
  RegisterGameClasses();
  engine::RuntimeOptions options;
  options.storeSettings = false;
  engine::Runtime runtime(options);
  const int n = static_cast<int>(state.range(0));
  engine::Mesh grid;
  // The grid spans 40 by 40 units around the origin at height 1, whatever n is; n = 64 gives cells
  // of 0.625 and 65 × 65 = 4225 vertices.
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      grid.vertices.push_back({static_cast<float>(i) * 40.0f / n - 20, 1, static_cast<float>(j) * 40.0f / n - 20});
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const int a = j * (n + 1) + i;
      // Two triangles per cell, both wound so that the cross product of their edges points up.
      grid.triangles.insert(grid.triangles.end(), {a, a + n + 1, a + n + 2, a, a + n + 2, a + 1});
    }
  engine::GameObject* go = engine::GameObject::Create("Ground");
  // Kept inactive until both meshes and the flag are set, so whatever the components do on
  // activation finds them in place.
  go->SetActive(false);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(&grid);
  go->AddComponent<engine::MeshCollider>()->SetSharedMesh(&grid);
  auto* deformer = go->AddComponent<MeshDeformer>();
  deformer->recalculateNormals = false;
  go->SetActive(true);
  // Nothing resets the object between iterations, so each call continues from the state the last
  // one left.
  for (auto _ : state) { deformer->Deform({}, {0, 0, 0}, 2.0f, 0, 0.001f, 0, {0, -1, 0}, 0.0f); }
  state.counters["vertices"] = static_cast<double>(grid.vertices.size());
}
BENCHMARK(BM_DeformGround)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
