#pragma once
// OwnerToken: names the object a callback belongs to, so that a list holding the callback can tell
// once that object is gone and skip it instead of calling into freed memory.
//
// This layer knows no objects: the layer that owns them (engine/core's slot table) makes the
// tokens and installs the one check. A token is a slot index and the generation of the object made
// in it; index 0 is "no owner", which is always alive.
//
// Types opt in by a function `OwnerTokenOf(const T*)` found by argument-dependent lookup (engine
// core declares one for every engine::Object); OwnerTokenFor(object) gives the token, or none.

#include <cstdint>

namespace engine {

struct OwnerToken {
  std::uint32_t index = 0;  // 0: no owner
  std::uint32_t generation = 0;

  // False once the owner is gone; a token without owner is always alive.
  bool Alive() const { return index == 0 || !check || check(index, generation); }
  bool HasOwner() const { return index != 0; }
  bool operator==(const OwnerToken&) const = default;

  // Installed by the slot table's layer before any token with an owner exists.
  static inline bool (*check)(std::uint32_t index, std::uint32_t generation) = nullptr;
};

// Types whose objects can own callbacks.
template <class T>
concept HasOwnerToken = requires(const T* object) {
  OwnerTokenOf(object);
};

// The token of `object` when its type has one (see above), else no owner.
template <class T> OwnerToken OwnerTokenFor(const T* object) {
  if constexpr (HasOwnerToken<T>) return object ? OwnerTokenOf(object) : OwnerToken{};
  else return {};
}

}  // namespace engine
