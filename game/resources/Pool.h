#pragma once
// Pool<T>: one pool of scene objects, named after its key. Pool<engine::GameObject> keeps plain
// scene objects; Pool<T> for a component T that implements IPool keeps components and tells them
// when they leave (Wake) and come back (Recycle).
//
// Returned objects wait inactive under the pool's holder object. Entries are checked references:
// a pooled object that someone else destroyed is dropped from the queue, never handed out.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Color.h"
#include "game/core/Extend.h"
#include "game/resources/IPool.h"
#include "game/resources/PoolBase.h"
#include "game/resources/PoolQueue.h"
#include "game/core/TypeNames.h"

namespace ORLEQ::Manager {

// What a scene-object pool can hold: plain scene objects, or components that implement IPool.
template <class T>
concept PooledSceneObject = std::same_as<T, engine::GameObject> ||
    (std::is_base_of_v<engine::Component, T>&& std::is_base_of_v<IPool, T>);

template <PooledSceneObject T> class Pool final : public PoolBase {
public:
  static constexpr bool kIsComponentPool = !std::is_same_v<T, engine::GameObject>;

  // Makes the pool's holder object `name` under `root`.
  Pool& Init(engine::GameObject* root, std::string name, int maxCount) {
    pool.clear();
    holderName = std::move(name);
    engine::GameObject* holder = engine::GameObject::Create(holderName);
    Extend::SetParent(holder, root ? root->transform() : nullptr);
    poolParent = holder->transform();
    this->maxCount = maxCount;
    return *this;
  }

  // A free object, else a new copy of the template at `path`; none when the template is missing
  // or the pool is full.
  T* Instantiate(std::string_view path) {
    T* found = nullptr;
    if (!TryGetFree(found)) return nullptr;
    if (found) return found;
    const T* source = Extend::Load<T>(path);
    if (!source) {
      const std::string what = kIsComponentPool ? ShortTypeName<T>() : holderName;
      Extend::Log(Extend::Colorful(fmt::format("{0} 下 {1} 错误！", path, what), engine::Color::yellow));
      return nullptr;
    }
    return MakeCopy(source);
  }

  // A free object, else a new copy of `target`.
  T* Instantiate(const T* target) {
    T* found = nullptr;
    if (!TryGetFree(found)) return nullptr;
    if (found) return found;
    return target ? MakeCopy(target) : nullptr;
  }

  // Takes the first inactive entry, activated (and woken), into `obj`. True with none when the
  // caller may make a new object; false when the pool is full.
  bool TryGetFree(T*& obj) {
    obj = nullptr;
    for (std::size_t visits = pool.size(); visits > 0; --visits) {
      engine::Ref<T> entry = pool.pop_front();
      T* live = entry.get();
      if (!live) continue;
      engine::GameObject* go = SceneObject(live);
      if (!go->activeSelf()) {
        go->SetActive(true);
        if constexpr (kIsComponentPool) live->Wake();
        obj = live;
        return true;
      }
      pool.push_back(entry);
    }
    if (pool.size() < static_cast<std::size_t>(maxCount)) return true;
    Extend::Log(Extend::Colorful(fmt::format("{0}超过最大个数", ToString()), engine::Color::red));
    return false;
  }

  // Queued objects that are still alive and inactive: what the next takes get without a copy.
  int FreeCount() const {
    int free = 0;
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (const T* live = pool[i].get()) free += SceneObject(live)->activeSelf() ? 0 : 1;
    return free;
  }

  // Takes `obj` back: recycled, under the holder keeping its world position, inactive, queued.
  void Destory(T* obj) {
    if (!obj) return;
    if constexpr (kIsComponentPool) obj->Recycle();
    engine::GameObject* go = SceneObject(obj);
    Extend::SetParent(go, poolParent.get());
    go->SetActive(false);
    pool.push_back(engine::Ref<T>(obj));
  }

  // Destroys the queued objects and the holder; the pool makes nothing more.
  void Free() override {
    while (!pool.empty())
      if (T* live = pool.pop_front().get()) Extend::Destory(SceneObject(live));
    pool.clear();
    if (engine::Transform* holder = poolParent.get()) Extend::Destory(holder->gameObject());
    maxCount = 0;
  }

  std::string ToString() const override { return TypeText(); }
  // The full type name of this kind of pool.
  static std::string TypeText() {
    if constexpr (kIsComponentPool) return "ORLEQ.Manager.Pool<" + FullTypeName<T>() + ">";
    else return "ORLEQ.Manager.Pool";
  }

private:
  static engine::GameObject* SceneObject(T* obj) {
    if constexpr (kIsComponentPool) return obj->gameObject();
    else return obj;
  }
  static const engine::GameObject* SceneObject(const T* obj) {
    if constexpr (kIsComponentPool) return obj->gameObject();
    else return obj;
  }

  // A copy at the scene root, named after the pool so that it finds its way back, and woken.
  T* MakeCopy(const T* source) {
    T* copy = engine::Instantiate(source);
    if (!copy) return nullptr;
    SceneObject(copy)->SetName(holderName);
    if constexpr (kIsComponentPool) copy->Wake();
    return copy;
  }

  PoolQueue<engine::Ref<T>> pool;
  // The key: the holder's name, and the name of every object the pool makes.
  std::string holderName;
};

}  // namespace ORLEQ::Manager
