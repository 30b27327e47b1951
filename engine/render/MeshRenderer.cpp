/*
 * Finds the bounds through the filter's sharedMesh(), not mesh(), so asking for them never creates
 * a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return WorldBoundsOf(filter ? filter->sharedMesh() : nullptr);
}

}  // namespace engine
