#pragma once
// Primitives: ready-made shapes. A primitive is an object with a MeshFilter holding a shared unit
// mesh (kept by the world's resource cache, made on first use) and a MeshRenderer with no material.
// Colliders are not added: the render layer does not know physics.

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

enum class PrimitiveType { Cube };

// The shared unit mesh of a primitive: a cube of side 1 centred on the origin, 24 vertices with
// flat normals and per-face texture coordinates.
Mesh* PrimitiveMesh(PrimitiveType type);
// A new object named after the primitive ("Cube") at the scene root.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace engine
