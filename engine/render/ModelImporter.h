#pragma once
// ModelImporter: a model file (OBJ/MTL, glTF 2.0) as a template hierarchy of game objects.
//
// One object per node, named after it, with the node's local pose; a node's first mesh is drawn
// on its own object (MeshFilter and MeshRenderer, or a SkinnedMeshRenderer for a mesh with
// bones), further meshes on children named "<node>_<k>". Each mesh's renderer gets the model
// material it uses (main colour and main texture), shared by every mesh that uses it. The
// hierarchy is a template asset: copy it (Instantiate) to place it in a scene. Meshes, materials
// and textures belong to the world's resource cache; a file is read once per world.

#include <filesystem>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

class ModelImporter {
public:
  // The model at a resource path ("Models/Car" for Resources/Models/Car.obj, .gltf or .glb);
  // nullptr when there is none (nothing logged) or it cannot be read (one error line).
  static GameObject* Load(std::string_view path);
  // The model in a file anywhere; nullptr with one error line when it is missing or unreadable.
  static GameObject* LoadFile(const std::filesystem::path& file);
};

}  // namespace engine
