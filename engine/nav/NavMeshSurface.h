#pragma once
// NavMeshSurface: builds the run's navigation mesh when its scene starts (before the first frame
// update), from the solid box and mesh colliders of active objects on `layerMask`, or from an
// authored `mesh` placed by this object's transform, with every active OffMeshLink of the scene.
//
// No walkable ground is one error line naming this object; the agents then stand still.

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshSurface : public MonoBehaviour {
public:
  int layerMask() const { return layerMask_; }
  void SetLayerMask(int mask) { layerMask_ = mask; }
  NavMeshBuildSettings& settings() { return settings_; }
  Mesh* mesh() const { return mesh_.get(); }
  void SetMesh(Mesh* mesh) { mesh_ = mesh; }

  // Gathers the geometry and builds; false when no mesh came of it.
  bool BuildNavMesh();

  void Describe(FieldVisitor& visitor) override;

protected:
  void Start() override { BuildNavMesh(); }

private:
  int layerMask_ = -1;
  Ref<Mesh> mesh_;
  NavMeshBuildSettings settings_;
};

}  // namespace engine
