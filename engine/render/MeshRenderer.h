#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object with its materials.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
  // The mesh's box moved into world space; an empty box at the object's position without a mesh.
  Bounds bounds() const override;
};

}  // namespace engine
