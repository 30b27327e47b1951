#pragma once
// MeshMeasure: what can be measured of a closed triangle mesh.

#include "engine/core/Assets.h"

namespace engine {

// The volume enclosed (positive for outward-facing triangles); meaningful for closed meshes.
double MeshVolume(const Mesh& mesh);
// Whether, with vertices welded by position, every edge is shared by exactly two triangles that
// run it in opposite directions: the surface has no gap and a consistent outside.
bool IsWatertight(const Mesh& mesh);

}  // namespace engine
