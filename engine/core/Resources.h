#pragma once
// Resources: content loaded by path from "<content>/Resources/<path>.<ext>", cached.
//
// Templates (.json object hierarchies), records (.json with a "type"), textures and sprites (.png,
// .jpg, .jpeg), meshes (.obj, .gltf, .glb: every mesh of the model in one) and text (.txt, .json,
// .xml). A missing path yields nullptr and logs nothing by
// itself; a malformed file logs one error line with the file and the position of the fault. A
// template left without a required reference (see FieldInfo) yields nullptr too, after its line.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class GameObject;
class Component;

class Resources {
public:
  // The content folder (holding Resources/, StreamingAssets/ and Scenes/).
  static void SetContentRoot(const std::filesystem::path& root);
  static const std::filesystem::path& ContentRoot();
  static std::filesystem::path ResourcesFolder();
  static std::filesystem::path StreamingAssetsFolder();

  // The model file for a resource path (the first of .obj, .gltf, .glb that exists), or empty.
  static std::filesystem::path FindModelFile(std::string_view path);

  static GameObject* LoadTemplate(std::string_view path);
  static ScriptableObject* LoadRecord(std::string_view path);
  static Texture2D* LoadTexture(std::string_view path);
  static Sprite* LoadSprite(std::string_view path);
  static Mesh* LoadMesh(std::string_view path);
  static TextAsset* LoadText(std::string_view path);

  template <class T> static T* Load(std::string_view path) {
    if constexpr (std::is_same_v<T, GameObject>) return LoadTemplate(path);
    else if constexpr (std::is_base_of_v<Component, T>) return LoadComponent<T>(path);
    else if constexpr (std::is_base_of_v<ScriptableObject, T>) return dynamic_cast<T*>(LoadRecord(path));
    else if constexpr (std::is_same_v<T, Texture2D>) return LoadTexture(path);
    else if constexpr (std::is_same_v<T, Sprite>) return LoadSprite(path);
    else if constexpr (std::is_same_v<T, Mesh>) return LoadMesh(path);
    else if constexpr (std::is_same_v<T, TextAsset>) return LoadText(path);
    else return nullptr;
  }

  // Drops every cached asset (templates are destroyed).
  static void UnloadAll();

private:
  template <class T> static T* LoadComponent(std::string_view path);
};

// Owns the loaded assets of one world.
class ResourceCache {
public:
  ~ResourceCache();
  // Whether `key` was loaded before (successfully or not).
  bool Contains(const std::string& key) const;
  Object* Find(const std::string& key) const;
  void Store(const std::string& key, Object* asset);  // templates: owned by the world
  void Store(const std::string& key, std::unique_ptr<Object> asset);
  void Clear();
  // Guards against a template that references itself while it loads.
  bool BeginLoading(const std::string& key);
  void EndLoading(const std::string& key);

private:
  std::map<std::string, ObjectHandle> byKey_;
  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<std::string> loading_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Resources::LoadComponent(std::string_view path) {
  GameObject* go = LoadTemplate(path);
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace engine
