#pragma once
// MeshFilter: holds the mesh a MeshRenderer on the same object draws.
//
// `sharedMesh` is the mesh as authored (often a loaded asset shared by many objects). `mesh()` gives
// this filter its own copy on first access, so edits (deformation, recolouring) stay local; the
// copy lives and dies with the filter.

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
  ~MeshFilter() override;

  Mesh* sharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(Mesh* mesh);
  // This filter's own copy of the mesh (an empty mesh when it has none), made on first access.
  Mesh* mesh();
  void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

  void Describe(FieldVisitor& visitor) override;

private:
  Ref<Mesh> sharedMesh_;
  std::unique_ptr<Mesh> copy_;
};

}  // namespace engine
