#pragma once
// SkinnedMeshRenderer: draws a deformable mesh (a character, a crack segment) with its materials,
// and holds the weights of the mesh's blend shapes by index.
//
// The mesh is drawn as it is stored (its bind pose); headless nothing is skinned or drawn, so the
// mesh, the materials and the weights are what code reads and writes. Weights are kept as set
// (0 is the shape's rest, 100 the shape in full); a weight never set reads 0. A negative index is
// reported and changes nothing.

#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
  Mesh* sharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }

  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  // The mesh's box moved into world space; an empty box at the object's position without a mesh.
  Bounds bounds() const override;
  void Describe(FieldVisitor& visitor) override;

private:
  Ref<Mesh> sharedMesh_;
  std::vector<float> blendShapeWeights_;  // by index; missing ones are 0
};

}  // namespace engine
