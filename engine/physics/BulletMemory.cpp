// Bullet's allocations go through the engine's block pool: the proxies, tree nodes, shapes, bodies
// and contact caches it makes and drops as colliders join and leave are small, and a busy level
// joins and leaves thousands of them. Each block carries a header with where it began and its
// size, since Bullet frees by pointer alone.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>

#include "engine/physics/BulletMemory.h"

#include "engine/base/BlockPool.h"

namespace engine {
namespace {

struct Header {
  void* block;
  std::size_t size;
};
static_assert(sizeof(Header) <= BlockPool::kAlignment);

void* Allocate(std::size_t size, int alignment) {
  const std::size_t align = alignment > static_cast<int>(BlockPool::kAlignment) ? static_cast<std::size_t>(alignment)
                                                                                : BlockPool::kAlignment;
  const std::size_t total = size + BlockPool::kAlignment + (align - BlockPool::kAlignment);
  void* block = BlockPool::Allocate(total);
  const auto start = reinterpret_cast<std::uintptr_t>(block) + BlockPool::kAlignment;
  auto* memory = reinterpret_cast<unsigned char*>((start + align - 1) & ~(align - 1));
  *reinterpret_cast<Header*>(memory - sizeof(Header)) = {block, total};
  return memory;
}

void Free(void* memory) {
  if (!memory) return;
  const Header header = *reinterpret_cast<const Header*>(static_cast<unsigned char*>(memory) - sizeof(Header));
  BlockPool::Release(header.block, header.size);
}

}  // namespace

void UseBlockPoolForBullet() { btAlignedAllocSetCustomAligned(Allocate, Free); }

}  // namespace engine
