#pragma once
// MeshSlicer: cuts a closed triangle mesh by a plane into an upper hull (on the side the plane's
// normal points to) and a lower hull, each closed again by cap faces along the cut.
//
// Both hulls keep the source's sub-meshes (triangles split along the plane, with positions,
// normals, texture coordinates and colours interpolated) and get one more sub-mesh last: the cap,
// drawn with the cut-face material. Caps follow the cut outline, holes and several separate
// outlines included (a torus cut flat, a U cut across both arms). A plane that leaves every vertex
// on one side, a mesh without usable triangles, or indices outside the vertex list give no hull
// ("misses"); the last is reported.

#include <memory>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Material;

class SlicedHull {
public:
  std::unique_ptr<Mesh> upperHull;
  std::unique_ptr<Mesh> lowerHull;

  // A new root object showing one hull where `source` stands (same pose and scale), with the
  // source's materials and `crossSectionMaterial` for the cap; it owns its mesh. None for none.
  GameObject* CreateUpperHull(const GameObject* source, Material* crossSectionMaterial) const;
  GameObject* CreateLowerHull(const GameObject* source, Material* crossSectionMaterial) const;
};

class MeshSlicer {
public:
  MeshSlicer() = delete;
  // Plane through `point` with normal `normal`, both in the mesh's own space.
  static std::optional<SlicedHull> Slice(const Mesh& mesh, Vec3 point, Vec3 normal);
  // The mesh of the object's mesh filter cut by a world-space plane; none without a mesh.
  static std::optional<SlicedHull> Slice(const GameObject* object, Vec3 worldPoint, Vec3 worldNormal);
};

}  // namespace engine
