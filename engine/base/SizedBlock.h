#pragma once
// SizedBlock: block-pool memory for libraries that free by pointer alone (Bullet, SQLite). Each
// block carries a header before it with where its pool block began and how large that is, so it
// can be given back, and its usable size told, from the pointer.

#include <cstddef>

#include "engine/base/BlockPool.h"

namespace engine {

class SizedBlock {
public:
  // At least `size` bytes aligned to `alignment` (a power of two; kAlignment at least).
  static void* Allocate(std::size_t size, std::size_t alignment = BlockPool::kAlignment);
  // Gives back a block from Allocate; null is ignored.
  static void Release(void* memory) noexcept;
  // The bytes usable at `memory`, at least what Allocate was asked for.
  static std::size_t Size(const void* memory) noexcept;
};

}  // namespace engine
