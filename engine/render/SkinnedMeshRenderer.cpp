/*
 * Poses a mesh on the CPU. BakeMesh copies the drawn data, applies the blend shapes, lets Skin
 * move the result by the bones, and remembers the posed box for bounds(). Bones are looked up on
 * first need, and the per-bone arrays are reused between bakes.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/FindByName.h"
#include "engine/log/Log.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < static_cast<int>(blendShapeWeights_.size())
             ? blendShapeWeights_[static_cast<std::size_t>(index)]
             : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) {
    Log::Error(fmt::format("SkinnedMeshRenderer.SetBlendShapeWeight: \"{}\" has no blend shape {}", name(), index));
    return;
  }
  const auto slot = static_cast<std::size_t>(index);
  // Setting index 3 on an empty list makes four weights, the first three 0. The index is not
  // checked against the mesh's shapes.
  if (slot >= blendShapeWeights_.size()) blendShapeWeights_.resize(slot + 1, 0.0f);
  blendShapeWeights_[slot] = weight;
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::bones() {
  const Mesh* mesh = sharedMesh_.get();
  if (bones_.empty() && mesh && mesh->isSkinned()) {
    Transform* rig = transform()->parent() ? transform()->parent() : transform();
    // One entry is added per name, found or not, so that entry i stays matched to bind pose i.
    for (const std::string& bone : mesh->boneNames) bones_.emplace_back(FindByName(rig, bone));
  }
  return bones_;
}

// `out` must not be the shared mesh itself, since its bone and blend-shape data are cleared before
// the source's are read.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
  const Mesh* mesh = sharedMesh_.get();
  posedFrom_ = sharedMesh_;
  if (!mesh) {
    out.Clear();
    return;
  }
  // Only what is drawn is copied; vector assignment keeps out's storage.
  out.normals = mesh->normals;
  out.uv = mesh->uv;
  out.colors = mesh->colors;
  out.triangles = mesh->triangles;
  out.subMeshes = mesh->subMeshes;
  out.boneNames.clear();
  out.bindposes.clear();
  out.boneWeights.clear();
  out.blendShapes.clear();
  // Blend shapes work in bind space; the bones then carry the shaped vertices.
  mesh->BlendVerticesInto(blendShapeWeights_, out.vertices);
  // Skin reads one weight entry per vertex, so a mesh with a different count keeps its
  // blend-shaped vertices.
  if (mesh->isSkinned() && mesh->boneWeights.size() == mesh->vertices.size()) Skin(*mesh, out);
  out.RecalculateBounds();
  posedBounds_ = out.bounds();
}

void SkinnedMeshRenderer::Skin(const Mesh& mesh, Mesh& out) {
  const std::vector<Ref<Transform>>& rig = bones();
  // Bind space to the renderer's space, per bone.
  const Mat4 toLocal = transform()->worldToLocalMatrix();
  skin_.assign(rig.size(), Mat4(1.0f));
  known_.assign(rig.size(), 0);
  for (std::size_t b = 0; b < rig.size() && b < mesh.bindposes.size(); ++b)
    if (const Transform* bone = rig[b].get()) {
      // Read right to left: bind space to bone space, to the world by the bone's present pose,
      // then into the renderer's space.
      skin_[b] = toLocal * bone->localToWorldMatrix() * mesh.bindposes[b];
      known_[b] = 1;
    }
  for (std::size_t v = 0; v < out.vertices.size(); ++v) {
    const BoneWeight& w = mesh.boneWeights[v];
    Mat4 m(0.0f);
    float total = 0.0f;
    for (int k = 0; k < 4; ++k) {
      const auto b = static_cast<std::size_t>(w.boneIndex[k]);
      if (w.weight[k] <= 0.0f || b >= skin_.size() || !known_[b]) continue;
      m += skin_[b] * w.weight[k];
      total += w.weight[k];
    }
    if (total <= 0.0f) continue;
    // Skipped bones leave the sum short. With weights 0.5, 0.3 and a missing 0.2, the total is 0.8
    // and the shares become 0.625 and 0.375; undivided, the vertex would be pulled towards the
    // origin.
    m /= total;
    out.vertices[v] = Vec3(m * Vec4(out.vertices[v], 1.0f));
    // A w of 0 keeps translation out of the direction.
    if (v < out.normals.size()) out.normals[v] = Normalized(Vec3(m * Vec4(out.normals[v], 0.0f)));
  }
}

Bounds SkinnedMeshRenderer::bounds() const {
  const Mesh* mesh = sharedMesh_.get();
  // The posed box counts only for the mesh it was baked from; it is kept in local space, so it
  // follows the object without a new bake.
  if (mesh && !mesh->vertices.empty() && posedFrom_.get() == mesh) return WorldBoxOf(posedBounds_);
  return WorldBoundsOf(mesh);
}

void SkinnedMeshRenderer::Describe(FieldVisitor& v) {
  Renderer::Describe(v);
  Field(v, "mesh", sharedMesh_);
  Field(v, "blendShapeWeights", blendShapeWeights_);
  Field(v, "bones", bones_);
}

}  // namespace engine
