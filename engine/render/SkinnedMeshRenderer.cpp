#include "engine/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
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
  if (slot >= blendShapeWeights_.size()) blendShapeWeights_.resize(slot + 1, 0.0f);
  blendShapeWeights_[slot] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  out.Clear();
  const Mesh* source = sharedMesh_.get();
  if (!source) return;
  out.CopyFrom(*source);
  out.blendShapes.clear();
  out.vertices = source->BlendedVertices(blendShapeWeights_);
  out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::bounds() const { return WorldBoundsOf(sharedMesh_.get()); }

void SkinnedMeshRenderer::Describe(FieldVisitor& v) {
  Renderer::Describe(v);
  Field(v, "mesh", sharedMesh_);
  Field(v, "blendShapeWeights", blendShapeWeights_);
  Field(v, "bones", bones_);
}

}  // namespace engine
