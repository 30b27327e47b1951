#pragma once
// Object: base of everything the engine hands out by reference (game objects, components, assets).
//
// Every object owns one slot in a process-wide table: a handle is the slot's index and the slot's
// generation when the object was made. Destroying the object bumps the generation, so every handle
// to it (and every Ref<T>) reads as empty from then on instead of dangling.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/OwnerToken.h"

namespace engine {

class Object;

struct ObjectHandle {
  std::uint32_t index = 0;  // 0 is "none"
  std::uint32_t generation = 0;
  bool operator==(const ObjectHandle&) const = default;
};

// The slot table behind handles.
class ObjectTable {
public:
  static ObjectHandle Add(Object* object);
  static void Remove(ObjectHandle handle);
  // The live object behind a handle, or nullptr once it is destroyed.
  static Object* Resolve(ObjectHandle handle);
  static std::size_t LiveCount();
};

class Object {
public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // An object keeps a name only where it needs its own (NamedObject); a component goes by its game
  // object's. Without one the name reads empty and setting it does nothing.
  virtual const std::string& name() const;
  virtual void SetName(std::string /*name*/) {}
  ObjectHandle handle() const { return handle_; }
  // Unique for the object's life; never reused while the process runs.
  std::int64_t GetInstanceID() const { return instanceId_; }

  // Destroys a game object (with its children) or a component at the end of the frame, or after
  // `delay` seconds of game time.
  static void Destroy(Object* object, float delay = 0.0f);
  // Destroys at once, sending the disable and destroy messages before returning.
  static void DestroyImmediate(Object* object);
  // Keeps the hierarchy of a game object or component (its root and all below) through scene loads.
  static void DontDestroyOnLoad(Object* object);

protected:
  Object();

private:
  friend class World;
  ObjectHandle handle_;
  std::int64_t instanceId_;
};

// An object as the owner of callbacks (engine/base/OwnerToken.h): a delegate entry, tween callback or
// delayed task that belongs to it is skipped and dropped once it is destroyed. Found by
// argument-dependent lookup for every type derived from Object.
inline OwnerToken OwnerTokenOf(const Object* object) { return {object->handle().index, object->handle().generation}; }

// An object with a name of its own: game objects and assets. Components have none, so the thousands
// of components of a big scene carry no empty strings.
class NamedObject : public Object {
public:
  const std::string& name() const override { return name_; }
  // Keeps no spare room: a name built longer and then replaced (a pooled copy's "(Clone)") would
  // otherwise hold a heap block in each of thousands of objects.
  void SetName(std::string name) override {
    name_ = std::move(name);
    name_.shrink_to_fit();
  }

protected:
  NamedObject() = default;

private:
  std::string name_;
};

// A checked reference: reads as empty once its object is destroyed. T may be an Object type or an
// interface that Object types implement.
template <class T> class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Set(object); }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    Object* o = ObjectTable::Resolve(handle_);
    if (!o) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(o);
    else return dynamic_cast<T*>(o);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectHandle handle() const { return handle_; }
  // The stored handle itself, for field visitors that load or copy references.
  ObjectHandle& handleRef() { return handle_; }
  using element_type = T;
  void Reset() { handle_ = {}; }

private:
  void Set(T* object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Object, T>) handle_ = object->handle();
    else if (auto* o = dynamic_cast<Object*>(object)) handle_ = o->handle();
  }
  ObjectHandle handle_;
};

}  // namespace engine
