/*
 * Gathers world-space triangles and the scene's links into one NavMeshGeometry and hands it to the
 * current NavMesh to build. BuildNavMesh picks the source: an authored mesh goes through AddMesh,
 * otherwise the objects' colliders go through AddBox or AddMesh. The geometry is local to the
 * call, so each build gathers everything afresh.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {
namespace {

void AddMesh(NavMeshGeometry& out, const Mesh& mesh, const Transform& placement) {
  // Three indices make a triangle and leftovers are dropped: with 7 indices the loop runs at 0 and
  // 3 only.
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const auto at = [&](std::size_t k) {
      const int index = mesh.triangles[t + k];
      return index >= 0 && index < mesh.vertexCount()
                 ? placement.TransformPoint(mesh.vertices[static_cast<std::size_t>(index)])
                 : Vec3(0.0f);
    };
    out.AddTriangle(at(0), at(1), at(2));
  }
}

void AddBox(NavMeshGeometry& out, const BoxCollider& box) {
  const Transform& t = *box.transform();
  const Vec3 h = box.size() * 0.5f, c = box.center();
  // Bit 0 of a corner's number picks the x side, bit 1 the y side and bit 2 the z side, so corner
  // 6 is (-x, +y, +z). The face table depends on this numbering.
  Vec3 p[8];
  for (int i = 0; i < 8; ++i)
    p[i] = t.TransformPoint(c + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  // Two triangles per face, each wound to face outwards (the top face walkable, the bottom not).
  static constexpr int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2},
                                      {1, 3, 7, 5}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (const auto& f : faces) {
    out.AddTriangle(p[f[0]], p[f[1]], p[f[2]]);
    out.AddTriangle(p[f[0]], p[f[2]], p[f[3]]);
  }
}

}  // namespace

bool NavMeshSurface::BuildNavMesh() {
  NavMeshGeometry geometry;
  World* world = World::Current();
  if (mesh_) {
    AddMesh(geometry, *mesh_, *transform());
  } else if (world) {
    for (const auto& go : world->objects()) {
      // A mask of 5 admits layers 0 and 2; the default of -1 admits every layer.
      if (!go->activeInHierarchy() || go->IsAsset() || !((layerMask_ >> go->layer()) & 1)) continue;
      for (const auto& component : go->components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->enabled() || collider->isTrigger()) continue;
        // Colliders of other kinds add nothing, nor does a mesh collider without a mesh.
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) AddBox(geometry, *box);
        else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(collider);
                 meshCollider && meshCollider->sharedMesh())
          AddMesh(geometry, *meshCollider->sharedMesh(), *meshCollider->transform());
      }
    }
  }
  // Links are gathered for an authored mesh too, and layerMask does not filter them. `activated`
  // is not tested, so a link switched off is still handed over.
  if (world)
    for (const auto& go : world->objects()) {
      if (!go->activeInHierarchy() || go->IsAsset()) continue;
      for (OffMeshLink* link : go->GetComponents<OffMeshLink>())
        if (link->enabled()) geometry.links.push_back(link);
    }
  NavMesh* nav = NavMesh::Current();
  // Without a current NavMesh the gathered geometry is dropped and the result is false.
  return nav && nav->Build(geometry, settings_, name());
}

void NavMeshSurface::Describe(FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  Field(v, "layerMask", layerMask_);
  Field(v, "mesh", mesh_);
  Field(v, "agentRadius", settings_.agentRadius);
  Field(v, "agentHeight", settings_.agentHeight);
  Field(v, "agentClimb", settings_.agentClimb);
  Field(v, "agentSlope", settings_.agentSlope);
  Field(v, "cellSize", settings_.cellSize);
  Field(v, "cellHeight", settings_.cellHeight);
  Field(v, "linkRadius", settings_.linkRadius);
}

}  // namespace engine
