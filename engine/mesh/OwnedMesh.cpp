/*
 * Takes over run-time meshes; returned pointers stay valid as the list grows.
 */
#include "engine/mesh/OwnedMesh.h"

namespace engine {

Mesh* OwnedMesh::Keep(std::unique_ptr<Mesh> mesh) {
  if (!mesh) return nullptr;
  meshes_.push_back(std::move(mesh));
  return meshes_.back().get();
}

}  // namespace engine
