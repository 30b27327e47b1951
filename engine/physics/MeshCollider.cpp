/*
 * Builds a Bullet triangle shape from a mesh, with the object's scale multiplied into the
 * vertices. SetSharedMesh only marks the shape as changed; BuildShape does the work later, and one
 * bad index makes it refuse the whole mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBindings.h"

namespace engine {

void MeshCollider::SetSharedMesh(Mesh* mesh) {
  sharedMesh_ = mesh;
  MarkShapeChanged();
}

Bounds MeshCollider::bounds() const {
  const Mesh* mesh = sharedMesh_.get();
  // Without a mesh the box has no size and sits at the object's position.
  return mesh ? WorldBoundsOf(mesh->bounds()) : Bounds{transform()->position(), kVecZero};
}

void MeshCollider::BuildShape(Vec3 scale, ColliderShape& out) const {
  const Mesh* mesh = sharedMesh_.get();
  if (!mesh || mesh->triangles.empty()) return;
  const std::size_t vertexCount = mesh->vertices.size();
  const auto& indices = mesh->triangles;
  auto refuse = [&](const std::string& why) {
    Log::Error("MeshCollider on '" + name() + "': mesh '" + mesh->name() + "' " + why + "; it collides with nothing");
  };
  if (indices.size() % 3 != 0) {
    refuse("has " + std::to_string(indices.size()) + " triangle indices, not a multiple of 3");
    return;
  }
  // Checked before anything is built, because the loop below indexes the vertices unchecked.
  for (const int index : indices)
    if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
      refuse("names vertex " + std::to_string(index) + " of " + std::to_string(vertexCount));
      return;
    }
  auto triangles = std::make_unique<btTriangleMesh>(true, false);
  // Vertices are not shared between triangles: a quad of 4 vertices and 6 indices stores 6.
  triangles->preallocateVertices(static_cast<int>(indices.size()));
  for (std::size_t i = 0; i < indices.size(); i += 3)
    triangles->addTriangle(ToBullet(mesh->vertices[indices[i]] * scale),
                           ToBullet(mesh->vertices[indices[i + 1]] * scale),
                           ToBullet(mesh->vertices[indices[i + 2]] * scale));
  // The shape only points at the triangles, so both are handed over in `out` and must live
  // together.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  out.triangles = std::move(triangles);
}

void MeshCollider::Describe(FieldVisitor& v) {
  Collider::Describe(v);
  Field(v, "sharedMesh", sharedMesh_);
}

}  // namespace engine
