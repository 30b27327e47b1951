#pragma once
// Component look-ups among the active part of a hierarchy, judged by the objects' own active flags
// up to the searching object. They give the same answer while the hierarchy is being activated
// (inside an Awake, when the children's active-in-hierarchy flags are not set yet) as afterwards.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// The T components of `root` and of its descendants whose objects, and every object between them
// and `root`, are active themselves; depth first, `root` first.
template <class T>
void GetComponentsInActiveChildren(const GameObject* root, std::vector<T*>& out) {
  if (!root || !root->activeSelf()) return;
  root->GetComponents(out);
  for (Transform* child : root->transform()->children()) GetComponentsInActiveChildren(child->gameObject(), out);
}

template <class T>
std::vector<T*> GetComponentsInActiveChildren(const GameObject* root) {
  std::vector<T*> out;
  GetComponentsInActiveChildren(root, out);
  return out;
}

template <class T>
T* GetComponentInActiveChildren(const GameObject* root) {
  if (!root || !root->activeSelf()) return nullptr;
  if (T* found = root->GetComponent<T>()) return found;
  for (Transform* child : root->transform()->children())
    if (T* found = GetComponentInActiveChildren<T>(child->gameObject())) return found;
  return nullptr;
}

}  // namespace engine
