#pragma once
// FindByName: the first transform named `name` at or below `root`, depth first (a rig's bones
// found by their names, wherever they hang).

#include <string_view>

#include "engine/core/Transform.h"

namespace engine {

inline Transform* FindByName(Transform* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (Transform* child : root->children())
    if (Transform* found = FindByName(child, name)) return found;
  return nullptr;
}

}  // namespace engine
