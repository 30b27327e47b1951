/*
 * Finds content files under the content root, turns them into assets and remembers the outcome in
 * the current world's ResourceCache. Each loader builds a key from a kind prefix and the path,
 * then hands Cached a function that runs when the key is new. Templates live in the world and the
 * cache holds just their handles; other assets are handed to the cache through Keep. A failed load
 * leaves a null entry, so it is not tried again until the cache is cleared.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <span>
#include <sstream>

#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/ImageFile.h"
#include "engine/core/ModelFile.h"
#include "engine/core/ContentText.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// One root for the whole process, while caches belong to a world. Changing it does not drop what
// is already cached.
fs::path& Root() {
  static fs::path root = "content";
  return root;
}

// Null without a current world, in which case Cached returns nullptr before touching any file.
ResourceCache* Cache() {
  World* w = World::Current();
  return w ? &w->resources() : nullptr;
}

// The extension is appended to the text rather than replaced, so "v1.2" with ".json" gives
// "v1.2.json".
fs::path FileFor(std::string_view path, std::string_view extension) {
  return Resources::ResourcesFolder() / (std::string(path) + std::string(extension));
}

// The first of "<path><extension>" that exists, or empty.
fs::path ExistingFile(std::string_view path, std::span<const char* const> extensions) {
  // With an error code, is_regular_file reports trouble as false instead of throwing.
  std::error_code ec;
  for (const char* extension : extensions)
    if (fs::path file = FileFor(path, extension); fs::is_regular_file(file, ec)) return file;
  return {};
}

// Order is priority: with both a.obj and a.glb present, a.obj is loaded.
constexpr const char* kModelExtensions[] = {".obj", ".gltf", ".glb"};
constexpr const char* kImageExtensions[] = {".png", ".jpg", ".jpeg"};

// An asset is named after the last part of its path.
std::string AssetName(std::string_view path) { return fs::path(std::string(path)).filename().string(); }

// Hands a loaded asset to the cache, which owns it from then on.
template <class T> T* Keep(ResourceCache& cache, const std::string& key, std::unique_ptr<T> asset) {
  // The pointer is taken before the move empties `asset`.
  T* kept = asset.get();
  cache.Store(key, std::move(asset));
  return kept;
}

// Looks `key` up in the cache, or loads it once with `load` (nullptr results are remembered too, so
// a missing or broken file is read and reported once).
template <class T, class Load> T* Cached(const std::string& key, Load load) {
  ResourceCache* cache = Cache();
  if (!cache) return nullptr;
  // A remembered failure comes out of Find as nullptr, and the cast passes that on.
  if (cache->Contains(key)) return dynamic_cast<T*>(cache->Find(key));
  if (!cache->BeginLoading(key)) {
    // Drops the kind prefix for the message: "template:ui/menu" is shown as "ui/menu".
    Log::Error("Resources: \"" + key.substr(key.find(':') + 1) + "\" refers to itself while it loads");
    return nullptr;
  }
  // The null entry goes in before `load` runs. A nested request for the same key then gets nullptr
  // from the Contains branch, and a loader that fails has nothing more to record.
  cache->Store(key, nullptr);
  T* loaded = load(*cache);
  cache->EndLoading(key);
  return loaded;
}

}  // namespace

fs::path Resources::FindModelFile(std::string_view path) { return ExistingFile(path, kModelExtensions); }

void Resources::SetContentRoot(const fs::path& root) { Root() = root; }
const fs::path& Resources::ContentRoot() { return Root(); }
fs::path Resources::ResourcesFolder() { return Root() / "Resources"; }
fs::path Resources::StreamingAssetsFolder() { return Root() / "StreamingAssets"; }

GameObject* Resources::LoadTemplate(std::string_view path) {
  const std::string key = "template:" + std::string(path);
  return Cached<GameObject>(key, [&](ResourceCache& cache) -> GameObject* {
    const fs::path file = FileFor(path, ".json");
    std::string text;
    if (!ReadTextFile(file, text)) return nullptr;
    const nlohmann::json j = ParseJsonReporting(text, file.string());
    if (j.is_discarded()) return nullptr;
    // Cached has already returned if there is no current world, so the pointer can be
    // dereferenced.
    World& world = *World::Current();
    GameObject* root = nullptr;
    bool lacksRequired = false;
    {
      // The braces close the build scope before DestroyImmediate can run below; the count of
      // missing references is copied out because the builder ends here too.
      World::BuildScope scope(world);
      TemplateBuilder builder(world, file.string(), true);
      root = builder.Build(j, nullptr, "");
      if (root) builder.ResolveReferences(root->transform());
      lacksRequired = builder.missingRequired() > 0;
    }
    // Named by its error lines; whoever asked for it goes on as for a file that did not load.
    if (root && lacksRequired) {
      // With `root` cleared, the null entry from Cached stands and later requests get nullptr
      // without rebuilding.
      world.DestroyImmediate(root);
      root = nullptr;
    }
    // Replaces the null entry with the root's handle; the world keeps ownership.
    if (root) cache.Store(key, root);
    return root;
  });
}

ScriptableObject* Resources::LoadRecord(std::string_view path) {
  const std::string key = "record:" + std::string(path);
  return Cached<ScriptableObject>(key, [&](ResourceCache& cache) -> ScriptableObject* {
    const fs::path file = FileFor(path, ".json");
    std::string text;
    if (!ReadTextFile(file, text)) return nullptr;
    const nlohmann::json j = ParseJsonReporting(text, file.string());
    if (j.is_discarded()) return nullptr;
    // The order matters: contains guards the lookup, as operator[] on a const json needs the key
    // to exist.
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
      Log::Error(file.string() + ": a record needs a \"type\"");
      return nullptr;
    }
    const std::string type = j["type"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Instance().Find(type);
    std::unique_ptr<Object> made = info && info->create ? info->create() : nullptr;
    // The cast comes before ownership moves, so an object of another class is still deleted by
    // `made`.
    auto* record = dynamic_cast<ScriptableObject*>(made.get());
    if (!record) {
      Log::Error(file.string() + ": unknown record type \"" + type + "\"");
      return nullptr;
    }
    made.release();
    std::unique_ptr<ScriptableObject> owned(record);
    owned->SetName(AssetName(path));
    std::vector<PendingRef> pending;
    JsonFieldReader reader(j, file.string(), "", pending);
    reader.Read(*owned, type, {"type"});
    // This does not stop the load: the record is still cached and returned.
    if (!pending.empty()) Log::Error(file.string() + ": records cannot hold references by path; use {\"asset\": ...}");
    return Keep(cache, key, std::move(owned));
  });
}

Texture2D* Resources::LoadTexture(std::string_view path) {
  const std::string key = "texture:" + std::string(path);
  return Cached<Texture2D>(key, [&](ResourceCache& cache) -> Texture2D* {
    const fs::path file = ExistingFile(path, kImageExtensions);
    if (file.empty()) return nullptr;
    std::string error;
    std::unique_ptr<Texture2D> texture = ReadImageFile(file, error);
    if (!texture) {
      Log::Error(error);
      return nullptr;
    }
    texture->SetName(AssetName(path));
    return Keep(cache, key, std::move(texture));
  });
}

Sprite* Resources::LoadSprite(std::string_view path) {
  const std::string key = "sprite:" + std::string(path);
  return Cached<Sprite>(key, [&](ResourceCache& cache) -> Sprite* {
    // The texture gets its own cache entry under "texture:", shared with direct requests for the
    // same path. The sprite keeps a raw pointer to it, so both must stay in the same cache.
    Texture2D* texture = LoadTexture(path);
    if (!texture) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->SetName(texture->name());
    sprite->texture = texture;
    // Covers the full image: a 64 by 32 texture gives {0, 0, 64, 32}.
    sprite->rect = Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Keep(cache, key, std::move(sprite));
  });
}

Mesh* Resources::LoadMesh(std::string_view path) {
  const std::string key = "mesh:" + std::string(path);
  return Cached<Mesh>(key, [&](ResourceCache& cache) -> Mesh* {
    const fs::path file = ExistingFile(path, kModelExtensions);
    if (file.empty()) return nullptr;
    ModelData model;
    if (!ReadModelFile(file, model)) return nullptr;
    std::unique_ptr<Mesh> mesh = MergeModelMeshes(model);
    if (!mesh || mesh->vertices.empty()) {
      Log::Error(file.string() + ": the model holds no mesh");
      return nullptr;
    }
    mesh->SetName(AssetName(path));
    return Keep(cache, key, std::move(mesh));
  });
}

TextAsset* Resources::LoadText(std::string_view path) {
  const std::string key = "text:" + std::string(path);
  return Cached<TextAsset>(key, [&](ResourceCache& cache) -> TextAsset* {
    // The first readable file wins. The empty extension comes last and tries the path as written,
    // so "notes.csv" can be loaded by its full name.
    for (const char* ext : {".txt", ".json", ".xml", ".bytes", ""}) {
      std::string text;
      if (!ReadTextFile(FileFor(path, ext), text)) continue;
      auto asset = std::make_unique<TextAsset>();
      asset->SetName(AssetName(path));
      asset->text = std::move(text);
      return Keep(cache, key, std::move(asset));
    }
    return nullptr;
  });
}

void Resources::UnloadAll() {
  if (ResourceCache* cache = Cache()) cache->Clear();
}

ResourceCache::~ResourceCache() { Clear(); }

bool ResourceCache::Contains(const std::string& key) const { return byKey_.count(key) > 0; }

// An unknown key and a remembered failure both give nullptr; Contains tells them apart.
Object* ResourceCache::Find(const std::string& key) const {
  const auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : ObjectTable::Resolve(it->second);
}

void ResourceCache::Store(const std::string& key, Object* asset) {
  // A null asset is stored as an empty handle, which still counts as present.
  byKey_[key] = asset ? asset->handle() : ObjectHandle{};
}

void ResourceCache::Store(const std::string& key, std::unique_ptr<Object> asset) {
  // The handle is read before the move. Storing again under the same key replaces the handle,
  // while the earlier asset stays in `owned_` until Clear.
  byKey_[key] = asset ? asset->handle() : ObjectHandle{};
  if (asset) owned_.push_back(std::move(asset));
}

void ResourceCache::Clear() {
  World* w = World::Current();
  // Templates are destroyed before `owned_` is emptied, since their components may point at those
  // assets. Without a current world they are left alone.
  for (const auto& [key, handle] : byKey_)
    if (auto* go = dynamic_cast<GameObject*>(ObjectTable::Resolve(handle)); go && w) w->DestroyImmediate(go);
  byKey_.clear();
  owned_.clear();
}

bool ResourceCache::BeginLoading(const std::string& key) {
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) return false;
  loading_.push_back(key);
  return true;
}

void ResourceCache::EndLoading(const std::string& key) {
  loading_.erase(std::remove(loading_.begin(), loading_.end(), key), loading_.end());
}

}  // namespace engine
