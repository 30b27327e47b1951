#pragma once
// Closed meshes for the mesh tests: unit-cube voxel shapes (exposed faces only, four vertices per
// face, as imported models split them) and a UV sphere with a duplicated seam.

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Assets.h"

namespace mesh_test {

using Cell = std::array<int, 3>;

inline std::unique_ptr<engine::Mesh> VoxelMesh(const std::vector<Cell>& cells) {
  auto mesh = std::make_unique<engine::Mesh>();
  const std::set<Cell> filled(cells.begin(), cells.end());
  // Per direction: the face's four corners, counter-clockwise seen from outside.
  static const int dirs[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Cell& c : cells)
    for (const auto& d : dirs) {
      if (filled.count({c[0] + d[0], c[1] + d[1], c[2] + d[2]})) continue;
      const engine::Vec3 n(static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2]));
      const engine::Vec3 centre = engine::Vec3(c[0], c[1], c[2]) + engine::Vec3(0.5f) + n * 0.5f;
      const engine::Vec3 a = std::abs(n.y) > 0.5f ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 1, 0);
      const engine::Vec3 b = glm::cross(n, a);
      const int base = mesh->vertexCount();
      for (const auto& [s, t] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
        mesh->vertices.push_back(centre + a * (0.5f * static_cast<float>(s)) + b * (0.5f * static_cast<float>(t)));
        mesh->normals.push_back(n);
        mesh->uv.push_back({s > 0 ? 1.0f : 0.0f, t > 0 ? 1.0f : 0.0f});
      }
      // a × b = n, so corners in (s, t) order run counter-clockwise about n.
      mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  mesh->RecalculateBounds();
  return mesh;
}

inline std::unique_ptr<engine::Mesh> Cube() { return VoxelMesh({{0, 0, 0}}); }

inline std::unique_ptr<engine::Mesh> UShape() {
  return VoxelMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}, {0, 0, 2}, {2, 0, 2}});
}

// A square ring: a through hole, so a flat cut has an outline with a hole.
inline std::unique_ptr<engine::Mesh> Ring() {
  return VoxelMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}, {0, 0, 2}, {1, 0, 2}, {2, 0, 2}});
}

inline std::unique_ptr<engine::Mesh> Sphere(int rings = 12, int segments = 16) {
  auto mesh = std::make_unique<engine::Mesh>();
  const float pi = 3.14159265358979f;
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      const float theta = pi * static_cast<float>(r) / static_cast<float>(rings);
      const float phi = 2.0f * pi * static_cast<float>(s % segments) / static_cast<float>(segments);
      // The poles are one point, however many vertices stand there.
      const engine::Vec3 p = r == 0       ? engine::Vec3(0, 1, 0)
                             : r == rings ? engine::Vec3(0, -1, 0)
                                          : engine::Vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                                         std::sin(theta) * std::sin(phi));
      mesh->vertices.push_back(p);
      mesh->normals.push_back(p);
    }
  auto at = [&](int r, int s) { return r * (segments + 1) + s; };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const int a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
      if (r != 0) mesh->triangles.insert(mesh->triangles.end(), {a, b, d});
      if (r != rings - 1) mesh->triangles.insert(mesh->triangles.end(), {b, c, d});
    }
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace mesh_test
