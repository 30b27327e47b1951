#pragma once
// Instantiate: copies a game object hierarchy (a template asset or a live object).
//
// The copy gets every registered component with its described field values; references that point
// inside the copied hierarchy point at the copy, others stay. The copy is named "<name>(Clone)"
// and receives its lifecycle messages once the whole hierarchy exists. Components of unregistered
// classes cannot be copied: each is reported with an error line and left out.

#include "engine/core/GameObject.h"

namespace engine {

// A root copy with the original's local pose.
GameObject* Instantiate(const GameObject* original);
// Under `parent`: the original's local pose relative to it, or its world pose when
// instantiateInWorldSpace.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
// At a world position and rotation, optionally under `parent`.
GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation, Transform* parent = nullptr);

// The same for a component: copies its game object and returns the matching component of the copy.
template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Args&&... args);

// The copying itself: `asAsset` makes template assets (used when templates nest other templates).
// The copy keeps the original's name; messages wait until the caller's build scope ends.
GameObject* CopyHierarchy(const GameObject* original, Transform* parent, bool asAsset);
// The component of `copy` that stands where `component` stands in `original`'s hierarchy.
Component* MatchingComponent(const GameObject* original, const GameObject* copy, const Component* component);

template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Args&&... args) {
  if (!original) return nullptr;
  const GameObject* source = original->gameObject();
  GameObject* copy = Instantiate(source, std::forward<Args>(args)...);
  return copy ? dynamic_cast<T*>(MatchingComponent(source, copy, original)) : nullptr;
}

}  // namespace engine
