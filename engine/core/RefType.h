/*
 * Builds, on the first call for each T, one static RefType from the type's name and three
 * functions: check an object, pick from a GameObject, load by path.
 */
#pragma once
// RefTypeOf<T>: how a reference field of type Ref<T> is matched and resolved.

#include <type_traits>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace engine {

template <class T> const RefType& RefTypeOf() {
  static const RefType type{
      typeid(T).name(),
      [](Object* o) -> Object* {
        // Returns `o` itself, since a T outside the Object hierarchy has no conversion back to
        // Object*.
        if constexpr (std::is_base_of_v<Object, T>) return dynamic_cast<T*>(o) ? o : nullptr;
        else return dynamic_cast<T*>(o) ? o : nullptr;
      },
      [](GameObject* go) -> Object* {
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return go;
        else if constexpr (std::is_base_of_v<Component, T> || !std::is_base_of_v<Object, T>)
          return dynamic_cast<Object*>(go->GetComponent<T>());
        else return nullptr;
      },
      [](std::string_view path) -> Object* { return dynamic_cast<Object*>(Resources::Load<T>(path)); }};
  return type;
}

}  // namespace engine
