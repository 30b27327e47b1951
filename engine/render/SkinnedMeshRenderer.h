#pragma once
// SkinnedMeshRenderer: draws a deformable mesh (a character, a crack segment) with its materials,
// and holds the weights of the mesh's blend shapes by index.
//
// The mesh is drawn in its bind pose with the blend-shape weights applied (BakeMesh gives that
// mesh); headless nothing is skinned or drawn, so the mesh, the materials, the bones and the
// weights are what code reads and writes. Weights are kept as set (0 is the shape's rest, 100 the
// shape in full); a weight never set reads 0. A negative index is reported and changes nothing.

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
  Mesh* sharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }

  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  // The mesh as drawn with the current weights (in the mesh's own space); empty without a mesh.
  void BakeMesh(Mesh& out) const;

  // The skeleton transforms the mesh is bound to, in bind order.
  const std::vector<Ref<Transform>>& bones() const { return bones_; }
  void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

  // The mesh's box moved into world space; an empty box at the object's position without a mesh.
  Bounds bounds() const override;
  void Describe(FieldVisitor& visitor) override;

private:
  Ref<Mesh> sharedMesh_;
  std::vector<float> blendShapeWeights_;  // by index; missing ones are 0
  std::vector<Ref<Transform>> bones_;
};

}  // namespace engine
