/*
 * Builds a unit cube mesh in code and shares it through the world's resource cache.
 * CreatePrimitive puts that mesh on a new object with a filter and a renderer, so editing the
 * shared mesh changes every cube that uses it.
 */
#include "engine/render/Primitives.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Each face has its own four vertices, 24 in all, because a corner needs a different normal and uv
// on each of the three faces that meet there.
std::unique_ptr<Mesh> MakeCube() {
  auto mesh = std::make_unique<Mesh>();
  mesh->SetName("Cube");
  const Vec3 normals[6] = {kVecRight, kVecLeft, kVecUp, kVecDown, kVecForward, kVecBack};
  for (const Vec3& n : normals) {
    // Two axes spanning the face, chosen so that (u, v, n) is right-handed and faces point out.
    const Vec3 u = glm::abs(n.y) > 0.5f ? Vec3(1, 0, 0) * n.y : glm::cross(kVecUp, n);
    // The up and down faces need the separate u above, since the cross product of two parallel
    // vectors is zero and would flatten them.
    const Vec3 v = glm::cross(n, u);
    const int base = mesh->vertexCount();
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2& c : corners) {
      // For the right face u is (0, 0, -1) and v is (0, 1, 0), so corner (0, 0) lands at (0.5,
      // -0.5, 0.5).
      mesh->vertices.push_back(0.5f * n + (c.x - 0.5f) * u + (c.y - 0.5f) * v);
      mesh->normals.push_back(n);
      mesh->uv.push_back(c);
    }
    // Both triangles run against the corner order, which keeps the two halves of a face turned the
    // same way; base shifts them to this face's vertices.
    for (int i : {0, 2, 1, 0, 3, 2}) mesh->triangles.push_back(base + i);
  }
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace

Mesh* PrimitiveMesh(PrimitiveType type) {
  World* world = World::Current();
  if (!world) return nullptr;
  const std::string key = "primitive:Cube";
  ResourceCache& cache = world->resources();
  if (auto* found = dynamic_cast<Mesh*>(cache.Find(key))) return found;
  std::unique_ptr<Mesh> made;
  switch (type) {
    case PrimitiveType::Cube: made = MakeCube(); break;
  }
  // Taken before the move, which leaves made empty.
  Mesh* kept = made.get();
  cache.Store(key, std::move(made));
  return kept;
}

GameObject* CreatePrimitive(PrimitiveType type) {
  GameObject* go = GameObject::Create("Cube");
  go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(type));
  go->AddComponent<MeshRenderer>();
  return go;
}

}  // namespace engine
