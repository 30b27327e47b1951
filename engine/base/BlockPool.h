#pragma once
// BlockPool: a small-object allocator for things made and dropped every frame (task frames, tween
// drivers, list and map nodes). Blocks are sorted into size classes of 16 bytes up to kMaxBlock;
// a released block goes onto its class's free list and the next request of that class takes it
// back, so once a game has reached its busiest moment it makes no more heap allocations for them.
// Larger requests go straight to the heap.
//
// Blocks are kept for the rest of the process (the free lists only grow to the peak in use).
// Under AddressSanitizer a block on a free list is poisoned past its link, so a use after release
// is still reported. Main thread only, as everything that uses it.
//
// PoolAllocator<T> puts a standard container's nodes (std::list, std::map, std::unordered_map,
// std::allocate_shared) in the pool; Pooled gives a class pooled operator new and delete.

#include <cstddef>
#include <new>

namespace engine {

class BlockPool {
public:
  static constexpr std::size_t kAlignment = 16;
  static constexpr std::size_t kMaxBlock = 1024;

  // A block of at least `size` bytes, aligned to kAlignment.
  static void* Allocate(std::size_t size);
  // Gives back a block from Allocate(size), with the same size.
  static void Release(void* block, std::size_t size) noexcept;

  // Blocks waiting on the free lists, of every class (for tests and benchmarks).
  static std::size_t FreeBlocks();
};

template <class T> class PoolAllocator {
public:
  using value_type = T;

  PoolAllocator() noexcept = default;
  template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= BlockPool::kAlignment, "over-aligned types need their own allocator");
    return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }

  template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

// Derive from it to make and drop the class's objects through the pool (sized delete gives the
// dynamic type's size when the destructor is virtual).
class Pooled {
public:
  static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Release(block, size); }
};

}  // namespace engine
