/*
 * Measures a mesh by adding signed tetrahedra for the volume and by counting directed edges for
 * the closedness test. Both functions index the vertex list directly, so every triangle index must
 * lie inside it.
 */
#include "engine/mesh/MeshMeasure.h"

#include <array>
#include <map>
#include <utility>

namespace engine {

double MeshVolume(const Mesh& mesh) {
  double volume = 0.0;
  const auto& v = mesh.vertices;
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const glm::dvec3 a(v[static_cast<std::size_t>(mesh.triangles[i])]),
        b(v[static_cast<std::size_t>(mesh.triangles[i + 1])]), c(v[static_cast<std::size_t>(mesh.triangles[i + 2])]);
    // Signed volume of the tetrahedron from the origin to this triangle; on a closed mesh the
    // parts outside cancel. Corners (1,0,0), (0,1,0), (0,0,1) add 1/6.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return volume;
}

bool IsWatertight(const Mesh& mesh) {
  std::map<std::array<float, 3>, int> weld;
  auto id = [&](int i) {
    const Vec3 p = mesh.vertices[static_cast<std::size_t>(i)];
    return weld.try_emplace({p.x, p.y, p.z}, static_cast<int>(weld.size())).first->second;
  };
  std::map<std::pair<int, int>, int> directed;
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const int a = id(mesh.triangles[t]), b = id(mesh.triangles[t + 1]), c = id(mesh.triangles[t + 2]);
    // Two corners at one position leave an edge from a point to itself, which can have no opposite
    // partner.
    if (a == b || b == c || c == a) return false;
    for (const auto& e : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) ++directed[e];
  }
  if (directed.empty()) return false;
  for (const auto& [edge, count] : directed) {
    const auto back = directed.find({edge.second, edge.first});
    if (count != 1 || back == directed.end() || back->second != 1) return false;
  }
  return true;
}

}  // namespace engine
