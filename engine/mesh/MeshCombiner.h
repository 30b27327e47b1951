#pragma once
// MeshCombiner: lays several meshes into one. Each record brings its mesh's whole vertex list and
// the triangles of one of its sub-meshes; with `mergeSubMeshes` they form one sub-mesh, otherwise
// one sub-mesh per record, in record order. With `useMatrices` every record's vertices and normals
// are moved by its matrix (normals by its inverse transpose). Blend shapes are not carried over.
// Records without a mesh, or naming a sub-mesh their mesh lacks, add nothing.

#include <vector>

#include "engine/core/Assets.h"
#include "engine/math/Math.h"

namespace engine {

struct CombineInstance {
  Mesh* mesh = nullptr;  // read only; not const so that records can name the meshes they came from
  int subMeshIndex = 0;
  Mat4 transform{1.0f};
};

void CombineMeshes(const std::vector<CombineInstance>& records, Mesh& out, bool mergeSubMeshes = true,
                   bool useMatrices = true);

}  // namespace engine
