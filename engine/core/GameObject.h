#pragma once
// GameObject: a named, layered, tagged node of the scene with one transform and its components.
//
// Game objects are owned by the world. "Active in hierarchy" is the object's own active flag and
// every parent's; components receive their lifecycle messages as that changes (Component.h).
// Template assets (loaded by Resources) are game objects that are never active in the hierarchy,
// are found by no scene query, and are only copied.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {

struct ClassInfo;

class GameObject final : public NamedObject {
public:
  // Creates an active root object in the current world, with a plain or a rectangle transform.
  static GameObject* Create(std::string name = "GameObject", bool rectTransform = false);
  // The first active object with that name, or with that slash path from a root ("Canvas/Main").
  static GameObject* Find(std::string_view nameOrPath);
  // Every active object with that tag, in creation order.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  static GameObject* FindWithTag(std::string_view tag);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& tag() const { return *tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return *tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsAsset() const { return isAsset_; }
  bool IsPersistent() const;  // kept through scene loads

  template <class T, class... Args> T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Adds a registered component class by its info; nullptr when it has no component factory.
  Component* AddComponent(const ClassInfo& info);

  template <class T> T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = Cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T> void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = Cast<T>(c.get())) out.push_back(t);
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  // Depth first, this object first; inactive objects only with includeInactive.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isAsset_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isAsset_) return;
    GetComponents(out);
    for (Transform* child : transform_->children()) child->gameObject()->GetComponentsInChildren(out, includeInactive);
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  // This object first, then each parent up to the root.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const {
    for (Transform* t = transform_; t; t = t->parent()) {
      GameObject* go = t->gameObject();
      if (!includeInactive && !go->activeInHierarchy_ && !go->isAsset_) continue;
      if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
      GameObject* go = t->gameObject();
      if (includeInactive || go->activeInHierarchy_ || go->isAsset_) go->GetComponents(out);
    }
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Room for `count` components (its transform included) without growing: copies know how many
  // they get, and the thousands of cubes in the box keep no spare room.
  void ReserveComponents(int count) { components_.reserve(static_cast<std::size_t>(std::max(count, 0))); }

private:
  friend class World;
  GameObject();
  // Works for interfaces that components implement, as well as component classes.
  template <class T> static T* Cast(Component* c) { return dynamic_cast<T*>(c); }
  Component* Attach(std::unique_ptr<Component> component);

  // A plain transform lives in transformStorage_ (one allocation less per object); a rectangle
  // transform, found on UI objects only, on the heap, so the storage fits the plain one.
  Transform* transform_ = nullptr;
  alignas(Transform) std::byte transformStorage_[sizeof(Transform)];
  bool TransformInside() const { return static_cast<const void*>(transform_) == transformStorage_; }
  std::vector<std::unique_ptr<Component>> components_;
  // Tags are few and shared by thousands of objects: each names one entry of a process-wide set.
  const std::string* tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isAsset_ = false;
  bool persistent_ = false;
  bool destroying_ = false;
  int destroyDepth_ = 0;        // the nesting of the destroy that holds it
  std::size_t ownerIndex_ = 0;  // position in the world's object list
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return gameObject_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace engine
