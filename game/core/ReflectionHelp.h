#pragma once
// ReflectionHelp: creates instances of registered classes by their registry entry.

#include <memory>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"

class ReflectionHelp {
public:
  // A new instance of `type` as T; nullptr when the class cannot be created on its own or is no T.
  template <class T> static std::unique_ptr<T> CreateInstance(const engine::ClassInfo* type) {
    if (!type || !type->create) return nullptr;
    std::unique_ptr<engine::Object> made = type->create();
    T* typed = dynamic_cast<T*>(made.get());
    if (!typed) return nullptr;
    made.release();
    return std::unique_ptr<T>(typed);
  }
};
