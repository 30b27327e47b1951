/*
 * Appends the records' vertices and shifted triangle indices to one output mesh. A first pass
 * finds which attributes occur in the sources, so the second can keep those lists as long as the
 * vertex list.
 */
#include "engine/mesh/MeshCombiner.h"

namespace engine {

void CombineMeshes(const std::vector<CombineInstance>& records, Mesh& out, bool mergeSubMeshes, bool useMatrices) {
  // Emptied before the records are read, so out must not be one of their meshes.
  out.Clear();
  bool anyNormals = false, anyUv = false, anyColors = false;
  for (const CombineInstance& r : records) {
    if (!r.mesh) continue;
    anyNormals = anyNormals || !r.mesh->normals.empty();
    anyUv = anyUv || !r.mesh->uv.empty();
    anyColors = anyColors || !r.mesh->colors.empty();
  }
  std::vector<std::vector<int>> subs;
  for (const CombineInstance& r : records) {
    if (!r.mesh || r.subMeshIndex < 0 || r.subMeshIndex >= r.mesh->subMeshCount()) continue;
    const Mesh& m = *r.mesh;
    const int base = out.vertexCount();
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(r.transform)));
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
      out.vertices.push_back(useMatrices ? Vec3(r.transform * Vec4(m.vertices[i], 1.0f)) : m.vertices[i]);
      if (anyNormals) {
        // Meshes lacking an attribute that another one has get filler: zero normals and uvs, white
        // colours.
        const Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0.0f);
        out.normals.push_back(useMatrices ? Normalized(normalMatrix * n) : n);
      }
      if (anyUv) out.uv.push_back(i < m.uv.size() ? m.uv[i] : Vec2(0.0f));
      if (anyColors) out.colors.push_back(i < m.colors.size() ? m.colors[i] : Color{1, 1, 1, 1});
    }
    std::vector<int> tris = m.GetTriangles(r.subMeshIndex);
    // Indices count from the source's first vertex; after 24 earlier vertices, 3 becomes 27.
    for (int& t : tris) t += base;
    if (mergeSubMeshes && !subs.empty()) subs.front().insert(subs.front().end(), tris.begin(), tris.end());
    else subs.push_back(std::move(tris));
  }
  out.SetSubMeshTriangles(subs);
  if (mergeSubMeshes) out.subMeshes.clear();
  out.RecalculateBounds();
}

}  // namespace engine
