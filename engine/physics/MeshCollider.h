#pragma once
// MeshCollider: the triangles of a mesh, in its object's own space.
//
// The shape is built from the mesh when the collider next takes part in a step or a query. Editing
// the mesh's vertices does not reach the shape by itself: set the mesh again (even the same one) to
// rebuild it, as a deformable ground does after each edit. A mesh with no triangles collides with
// nothing; a triangle naming a vertex the mesh lacks is reported and the shape left empty.

#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
  Mesh* sharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(Mesh* mesh);

  Bounds bounds() const override;
  void Describe(FieldVisitor& visitor) override;

protected:
  void BuildShape(Vec3 scale, ColliderShape& out) const override;
  bool IsConvex() const override { return false; }

private:
  Ref<Mesh> sharedMesh_;
};

}  // namespace engine
