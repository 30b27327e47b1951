/*
 * Turns a parsed model file into cached assets and a hierarchy of template objects. Both entry
 * points supply a file and a root name to LoadKeyed, which answers from the current world's
 * resource cache or reads the file and passes the data to Build. Build first moves textures,
 * materials and meshes into the cache, keeping raw pointers in model order, and then creates the
 * objects that refer to them by index. Without a current world nothing is loaded and the result is
 * nullptr.
 */
#include "engine/render/ModelImporter.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ModelFile.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

GameObject* Build(World& world, ModelData& model, const std::string& key) {
  ResourceCache& cache = world.resources();
  std::vector<Texture2D*> textures;
  for (std::size_t i = 0; i < model.textures.size(); ++i) {
    // The raw pointer has to be taken before the move below empties its owner. Pushing in model
    // order keeps each position equal to the model's texture index, which the materials look up.
    textures.push_back(model.textures[i].get());
    cache.Store(key + "#texture" + std::to_string(i), std::move(model.textures[i]));
  }
  std::vector<Material*> materials;
  for (std::size_t i = 0; i < model.materials.size(); ++i) {
    const ModelMaterial& src = model.materials[i];
    auto material = std::make_unique<Material>();
    material->SetName(src.name.empty() ? "Material" : src.name);
    material->SetColor(src.color);
    if (src.texture >= 0) material->SetMainTexture(textures[static_cast<std::size_t>(src.texture)]);
    materials.push_back(material.get());
    cache.Store(key + "#material" + std::to_string(i), std::move(material));
  }
  std::vector<Mesh*> meshes;
  std::vector<int> meshMaterial;
  for (std::size_t i = 0; i < model.meshes.size(); ++i) {
    meshes.push_back(model.meshes[i].mesh.get());
    meshMaterial.push_back(model.meshes[i].material);
    cache.Store(key + "#mesh" + std::to_string(i), std::move(model.meshes[i].mesh));
  }

  auto draw = [&](GameObject* go, int m) {
    Mesh* mesh = meshes[static_cast<std::size_t>(m)];
    Material* material = meshMaterial[static_cast<std::size_t>(m)] >= 0
                             ? materials[static_cast<std::size_t>(meshMaterial[static_cast<std::size_t>(m)])]
                             : nullptr;
    if (mesh->isSkinned()) {
      auto* skinned = go->AddComponent<SkinnedMeshRenderer>();
      skinned->SetSharedMesh(mesh);
      if (material) skinned->SetSharedMaterial(material);
    } else {
      go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
      auto* renderer = go->AddComponent<MeshRenderer>();
      if (material) renderer->SetSharedMaterial(material);
    }
  };

  World::BuildScope scope(world);
  std::vector<GameObject*> objects;
  for (const ModelNode& node : model.nodes) {
    GameObject* go = world.CreateAsset(node.name.empty() ? "Node" : node.name);
    // A parent must come before its children in the node list, because `objects` holds just the
    // nodes built so far: node 2 can name 0 or 1 as its parent, not 3.
    if (node.parent >= 0)
      go->transform()->SetParent(objects[static_cast<std::size_t>(node.parent)]->transform(), false);
    go->transform()->SetLocalPosition(node.position);
    go->transform()->SetLocalRotation(node.rotation);
    go->transform()->SetLocalScale(node.scale);
    // Counts the meshes drawn, not positions in the list, so a skipped index leaves no gap in the
    // names. In a model with three meshes, a node "Car" listing 9, 0, 2 draws mesh 0 itself and
    // mesh 2 on "Car_1".
    int k = 0;
    for (int m : node.meshes) {
      if (m < 0 || m >= static_cast<int>(meshes.size())) continue;
      if (k == 0) {
        draw(go, m);
      } else {
        GameObject* extra = world.CreateAsset(go->name() + "_" + std::to_string(k));
        extra->transform()->SetParent(go->transform(), false);
        draw(extra, m);
      }
      ++k;
    }
    objects.push_back(go);
  }
  return objects.empty() ? nullptr : objects.front();
}

GameObject* LoadKeyed(const fs::path& file, const std::string& name) {
  World* world = World::Current();
  if (!world) return nullptr;
  // Normalising lets different spellings share one entry: "Models/../Models/Car.obj" and
  // "Models/Car.obj" give the same key.
  const std::string key = "model:" + file.lexically_normal().string();
  ResourceCache& cache = world->resources();
  // A cached root comes back as it is, so it is not renamed for a later caller.
  if (cache.Contains(key)) return dynamic_cast<GameObject*>(cache.Find(key));
  // The null entry goes in before reading and is replaced after a successful build, so a file that
  // fails leaves a record of the attempt behind.
  cache.Store(key, static_cast<Object*>(nullptr));
  ModelData model;
  if (!ReadModelFile(file, model)) return nullptr;
  GameObject* root = Build(*world, model, key);
  if (root) {
    root->SetName(name);
    cache.Store(key, root);
  }
  return root;
}

}  // namespace

GameObject* ModelImporter::Load(std::string_view path) {
  const fs::path file = Resources::FindModelFile(path);
  if (file.empty()) return nullptr;
  // A resource path has no extension, so the whole last part is the name; taking the stem would
  // cut "Car.v2" to "Car".
  return LoadKeyed(file, fs::path(std::string(path)).filename().string());
}

GameObject* ModelImporter::LoadFile(const fs::path& file) { return LoadKeyed(file, file.stem().string()); }

}  // namespace engine
