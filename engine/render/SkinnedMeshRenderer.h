#pragma once
// SkinnedMeshRenderer: draws a deformable mesh (a character, a crack segment) with its materials,
// and holds the weights of the mesh's blend shapes by index.
//
// Weights are kept as set (0 is the shape's rest, 100 the shape in full); a weight never set reads
// 0. A negative index is reported and changes nothing.
//
// Skinning: a skinned mesh's bone i moves with bones()[i]. Bones not authored are found once by
// the mesh's bone names below the renderer's parent (the rig the renderer sits in). BakeMesh gives
// the mesh as the blend-shape weights shape it and the bones pose it now, in the renderer's own
// space: what a window draws.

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
  const std::vector<Ref<Transform>>& bones();
  void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
  // The posed mesh: the blend shapes applied at the current weights, then each vertex (and
  // normal) carried by its bones' moves since the bind pose. A mesh without bones, or a bone that
  // is missing, leaves vertices where the blend shapes put them. The result is a plain mesh (no
  // blend shapes, no bones); baking into the same `out` again reuses its storage.
  void BakeMesh(Mesh& out);

  // The box of the mesh as last baked (the pose a window shows), else of the mesh as stored, moved
  // into world space; an empty box at the object's position without a mesh.
  Bounds bounds() const override;
  void Describe(FieldVisitor& visitor) override;

private:
  // Carries the shaped vertices and the normals of `out` by the bones.
  void Skin(const Mesh& mesh, Mesh& out);

  Ref<Mesh> sharedMesh_;
  std::vector<float> blendShapeWeights_;  // by index; missing ones are 0
  std::vector<Ref<Transform>> bones_;
  // The last bake's box in this object's space, and the mesh it was baked from.
  Bounds posedBounds_;
  Ref<Mesh> posedFrom_;
  // Per-bone scratch of BakeMesh, kept so baking every frame does not allocate.
  std::vector<Mat4> skin_;
  std::vector<char> known_;
};

}  // namespace engine
