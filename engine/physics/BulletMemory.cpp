// Bullet's allocations go through the engine's block pool: the proxies, tree nodes, shapes, bodies
// and contact caches it makes and drops as colliders join and leave are small, and a busy level
// joins and leaves thousands of them. Bullet frees by pointer alone, which sized blocks allow.

#include <btBulletDynamicsCommon.h>

#include <cstddef>

#include "engine/physics/BulletMemory.h"

#include "engine/base/SizedBlock.h"

namespace engine {

void UseBlockPoolForBullet() {
  btAlignedAllocSetCustomAligned(
      [](std::size_t size, int alignment) { return SizedBlock::Allocate(size, static_cast<std::size_t>(alignment)); },
      [](void* memory) { SizedBlock::Release(memory); });
}

}  // namespace engine
