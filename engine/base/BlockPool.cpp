#include "engine/base/BlockPool.h"

#include <array>
#include <cassert>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PIXELWAY_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define PIXELWAY_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define PIXELWAY_POISON(p, n) ((void)(p), (void)(n))
#define PIXELWAY_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

struct FreeBlock {
  FreeBlock* next;
};

// Plain operator new aligns this far on the desktop, and its blocks pack tighter than aligned
// ones; where it aligns less (WebAssembly's heap: 8 bytes) the pool asks for its alignment.
constexpr bool kPlainNewAligns = __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= BlockPool::kAlignment;

void* NewAligned(std::size_t size) {
  if constexpr (kPlainNewAligns) return ::operator new(size);
  else return ::operator new(size, std::align_val_t(BlockPool::kAlignment));
}

void DeleteAligned(void* block) noexcept {
  if constexpr (kPlainNewAligns) ::operator delete(block);
  else ::operator delete(block, std::align_val_t(BlockPool::kAlignment));
}

constexpr std::size_t kClasses = BlockPool::kMaxBlock / BlockPool::kAlignment;

// Plain pointers, constant-initialised and never destroyed: containers that are themselves
// static may give their nodes back while the program exits.
std::array<FreeBlock*, kClasses> freeLists{};

// The link stays readable: LeakSanitizer does not follow pointers kept in poisoned memory, and the
// blocks on a list would read as leaks.
void PoisonAfterLink(void* block, std::size_t size) {
  PIXELWAY_POISON(static_cast<char*>(block) + sizeof(FreeBlock), size - sizeof(FreeBlock));
}

// New blocks come in runs of one class, so that pooled objects sit together rather than between
// the heap's other objects (a dispatcher pass over 100 000 entries ran at a third of the speed
// with its index nodes strewn among them). Under AddressSanitizer each block is its own heap
// block, so an overrun into a neighbour is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kBlocksPerRun = 1;
#else
constexpr std::size_t kBlocksPerRun = 64;
#endif

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / BlockPool::kAlignment; }
std::size_t ClassSize(std::size_t index) { return (index + 1) * BlockPool::kAlignment; }

// Fills an empty free list with a new run of blocks, the first of the run on top.
void Refill(std::size_t index) {
  const std::size_t blockSize = ClassSize(index);
  auto* run = static_cast<char*>(NewAligned(blockSize * kBlocksPerRun));
  for (std::size_t k = kBlocksPerRun; k-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(run + k * blockSize);
    block->next = freeLists[index];
    freeLists[index] = block;
    PoisonAfterLink(block, blockSize);
  }
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
  if (size > kMaxBlock) return NewAligned(size);
  const std::size_t index = ClassOf(size);
  if (!freeLists[index]) Refill(index);
  FreeBlock* block = freeLists[index];
  PIXELWAY_UNPOISON(block, ClassSize(index));
  freeLists[index] = block->next;
  return block;
}

void BlockPool::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kMaxBlock) {
    DeleteAligned(block);
    return;
  }
  const std::size_t index = ClassOf(size);
  // Every block the pool hands out starts on a 16-byte boundary; anything else was never its own.
  assert(reinterpret_cast<std::uintptr_t>(block) % 16 == 0 && "a block the pool did not hand out");
  auto* free = static_cast<FreeBlock*>(block);
  free->next = freeLists[index];
  freeLists[index] = free;
  PoisonAfterLink(block, ClassSize(index));
}

std::size_t BlockPool::FreeBlocks() {
  std::size_t count = 0;
  for (std::size_t index = 0; index < kClasses; ++index) {
    for (FreeBlock* block = freeLists[index]; block; block = block->next) ++count;
  }
  return count;
}

}  // namespace engine
