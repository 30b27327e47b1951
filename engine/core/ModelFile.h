#pragma once
// ModelFile: one importer (Assimp) for every model format the content uses — Wavefront OBJ/MTL and
// glTF 2.0 (.gltf, .glb), with skins.
//
// What is kept: per mesh the vertex positions, normals (when present), the first texture-
// coordinate set, vertex colours (when present) and triangle indices; for skinned meshes the bone
// names, bind poses and up to four weights per vertex (strongest first, normalised). Per material
// its name, main colour (glTF base colour, else the diffuse colour) and main texture (the base-
// colour or diffuse texture: a file next to the model, or embedded). The node hierarchy with each
// node's local position, rotation and scale and the meshes it holds. Coordinates are taken as the
// file gives them (y up).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct ModelMaterial {
  std::string name;
  Color color = Color::white;
  // Index into ModelData::textures; -1 when the material has no texture or it could not be read
  // (reported).
  int texture = -1;
};

struct ModelMesh {
  std::unique_ptr<Mesh> mesh;
  int material = -1;  // index into ModelData::materials
};

struct ModelNode {
  std::string name;
  int parent = -1;  // -1 for the root (node 0)
  Vec3 position{0.0f};
  Quat rotation = kQuatIdentity;
  Vec3 scale{1.0f};
  std::vector<int> meshes;  // indices into ModelData::meshes
};

struct ModelData {
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;
  std::vector<std::unique_ptr<Texture2D>> textures;  // each read once, however many materials use it
  std::vector<ModelNode> nodes;                      // parents before children; node 0 is the root
};

// What one model may ask for; a file over either is refused before its meshes are made.
inline constexpr std::uint64_t kModelVertexLimit = 50'000'000;
inline constexpr std::uint64_t kModelFaceLimit = 50'000'000;

// "model asks for 9 000 000 000 faces; the limit is 50 000 000" when `asked` is over `limit`, else
// empty: the line for a model that asks for more `what` than one model may have.
std::string OverModelLimit(std::string_view what, std::uint64_t asked, std::uint64_t limit);

// Reads `file` into `out` (.obj, .gltf or .glb). False, with one error line naming the file, when it is missing or not
// a model; a texture that cannot be read is one error line naming the texture, and its material keeps its colour.
bool ReadModelFile(const std::filesystem::path& file, ModelData& out);

// Every mesh of the model in one, each moved by its nodes' transforms (the root's included) (the
// first mesh's skinning data is dropped: bones only make sense per mesh). Nullptr for none.
std::unique_ptr<Mesh> MergeModelMeshes(const ModelData& model);

}  // namespace engine
