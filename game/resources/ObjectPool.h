#pragma once
// ObjectPool: the one entry point to the scene-object pools, one pool per name, all under the
// holder "[ObjectPool]" that survives scene loads (and with it every pooled object).
//
// Keys: the last segment of a template path ("Prefabs/Bullet" -> "Bullet"), or the object's own
// name for templates and returned objects; every object a pool makes carries the pool's name.
// Plain scene objects are T = engine::GameObject (the default); components T implement IPool.
// `space` 0 places in world coordinates, any other value in the parent's local ones.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/core/Singleton.h"
#include "game/resources/Pool.h"

namespace ORLEQ::Manager {

class ObjectPool : public Singleton<ObjectPool> {
public:
  // The holder of every pool: the stored one while it lives, else "[ObjectPool]" from the scene,
  // else a new one kept through scene loads.
  engine::GameObject* Root();

  // By template path; none when the template is missing or the pool is full.
  template <PooledSceneObject T = engine::GameObject> T* Instantiate(std::string_view path) {
    Pool<T>* pool = PoolFor<T>(KeyOf(path));
    return pool ? pool->Instantiate(path) : nullptr;
  }
  template <PooledSceneObject T = engine::GameObject> T* Instantiate(std::string_view path, engine::Transform* parent) {
    return Place(Instantiate<T>(path), parent);
  }
  template <PooledSceneObject T = engine::GameObject>
  T* Instantiate(std::string_view path, engine::Vec3 position, engine::Quat rotation) {
    return Place(Instantiate<T>(path), position, rotation);
  }
  template <PooledSceneObject T = engine::GameObject> T* Instantiate(std::string_view path, engine::Vec3 position,
                                                                     engine::Quat rotation, engine::Transform* parent,
                                                                     int space = 0) {
    return Place(Instantiate<T>(path), position, rotation, parent, space);
  }

  // By template object (or a live object to copy); none for none or when the pool is full.
  template <PooledSceneObject T> T* Instantiate(const T* target) {
    if (!target) return nullptr;
    Pool<T>* pool = PoolFor<T>(NameOf(target));
    return pool ? pool->Instantiate(target) : nullptr;
  }
  template <PooledSceneObject T> T* Instantiate(const T* target, engine::Transform* parent) {
    return Place(Instantiate(target), parent);
  }
  template <PooledSceneObject T> T* Instantiate(const T* target, engine::Vec3 position, engine::Quat rotation) {
    return Place(Instantiate(target), position, rotation);
  }
  template <PooledSceneObject T> T* Instantiate(const T* target, engine::Vec3 position, engine::Quat rotation,
                                                engine::Transform* parent, int space = 0) {
    return Place(Instantiate(target), position, rotation, parent, space);
  }

  // Returns `obj` to the pool named like it, creating that pool when there is none.
  template <PooledSceneObject T> void Destory(T* obj) {
    if (!obj) return;
    if (Pool<T>* pool = PoolFor<T>(NameOf(obj))) pool->Destory(obj);
  }

  // Free objects in the pool that copies of `target` go back to.
  template <PooledSceneObject T> int FreeCount(const T* target) {
    Pool<T>* pool = target ? PoolFor<T>(NameOf(target)) : nullptr;
    return pool ? pool->FreeCount() : 0;
  }

  // Frees the whole pool named like `obj` and forgets it.
  template <PooledSceneObject T> void Free(T* obj) {
    if (!obj) return;
    const std::string& key = NameOf(obj);
    if constexpr (Pool<T>::kIsComponentPool) FreeStored(ObjectPoolMap, key);
    else FreeStored(SceneObjectMap, key);
  }

  // Every component pool of T.
  template <PooledSceneObject T>
  requires Pool<T>::kIsComponentPool std::vector < Pool<T>
  * > GetPoolType() {
    std::vector<Pool<T>*> pools;
    for (const auto& [key, pool] : ObjectPoolMap)
      if (auto* typed = dynamic_cast<Pool<T>*>(pool.get())) pools.push_back(typed);
    return pools;
  }

private:
  friend class Singleton<ObjectPool>;
  ObjectPool() = default;

  template <class Map> void FreeStored(Map& map, const std::string& key) {
    const auto found = map.find(key);
    if (found == map.end()) {
      LogMissingPool(key);
      return;
    }
    found->second->Free();
    map.erase(found);
  }

  // The pool under `key`, created when there is none; none (with an error line) when the key
  // holds a pool of another component type.
  template <PooledSceneObject T> Pool<T>* PoolFor(std::string_view key) {
    if constexpr (Pool<T>::kIsComponentPool) {
      auto found = ObjectPoolMap.find(key);
      if (found == ObjectPoolMap.end()) found = ObjectPoolMap.emplace(std::string(key), NewPool<T>(key)).first;
      auto* typed = dynamic_cast<Pool<T>*>(found->second.get());
      if (!typed) PoolBase::ReportTypeClash(key, *found->second, Pool<T>::TypeText());
      return typed;
    } else {
      auto found = SceneObjectMap.find(key);
      if (found == SceneObjectMap.end()) found = SceneObjectMap.emplace(std::string(key), NewPool<T>(key)).first;
      return found->second.get();
    }
  }

  template <PooledSceneObject T> std::unique_ptr<Pool<T>> NewPool(std::string_view key) {
    auto pool = std::make_unique<Pool<T>>();
    pool->Init(Root(), std::string(key), defaultMaxCount);
    return pool;
  }

  template <PooledSceneObject T> static const std::string& NameOf(const T* obj) {
    if constexpr (Pool<T>::kIsComponentPool) return obj->gameObject()->name();
    else return obj->name();
  }

  template <PooledSceneObject T> static T* Place(T* obj, engine::Transform* parent) {
    if (obj) Extend::SetParent(obj, parent);
    return obj;
  }
  template <PooledSceneObject T> static T* Place(T* obj, engine::Vec3 position, engine::Quat rotation) {
    if (obj) obj->transform()->SetPositionAndRotation(position, rotation);
    return obj;
  }
  template <PooledSceneObject T>
  static T* Place(T* obj, engine::Vec3 position, engine::Quat rotation, engine::Transform* parent, int space) {
    if (!obj) return nullptr;
    Extend::SetParent(obj, parent);
    engine::Transform* transform = obj->transform();
    if (space == 0) {
      transform->SetPositionAndRotation(position, rotation);
    } else {
      transform->SetLocalPosition(position);
      transform->SetLocalRotation(rotation);
    }
    return obj;
  }

  // The last segment of a template path.
  static std::string_view KeyOf(std::string_view path);
  static void LogMissingPool(std::string_view key);

  static constexpr int defaultMaxCount = 20000;

  std::map<std::string, std::unique_ptr<PoolBase>, std::less<>> ObjectPoolMap;
  std::map<std::string, std::unique_ptr<Pool<engine::GameObject>>, std::less<>> SceneObjectMap;
  engine::Ref<engine::GameObject> root;
};

}  // namespace ORLEQ::Manager
