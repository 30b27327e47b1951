#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh || mesh->vertices.empty()) return Renderer::bounds();
  const Bounds local = mesh->bounds();
  const Mat4 toWorld = transform()->localToWorldMatrix();
  Bounds world;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    const Vec3 p = Vec3(toWorld * Vec4(local.center + local.extents * sign, 1.0f));
    if (corner == 0) world = Bounds{p, Vec3(0.0f)};
    else world.Encapsulate(p);
  }
  return world;
}

}  // namespace engine
